#include "platform/alarma.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/reloj.h"

namespace selvora {

Alarma::Alarma(QObject* dueno, const Reloj& reloj, std::function<void()> sonar)
    : QObject(dueno), reloj_(reloj), sonar_(std::move(sonar)) {
    if (reloj_.EsDelSistema()) descriptor_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor_ >= 0) {
        aviso_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
        aviso_->setEnabled(false);
        connect(aviso_, &QSocketNotifier::activated, this, &Alarma::Despertar);
    } else {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &Alarma::Despertar);
    }
}

Alarma::~Alarma() {
    delete aviso_;
    if (descriptor_ >= 0) ::close(descriptor_);
}

void Alarma::Apuntar(std::chrono::sys_seconds cuando) {
    apuntada_ = cuando;
    if (timer_) {
        using namespace std::chrono;
        // Whole seconds on a test's clock: it has no finer ones.
        const auto espera = std::max(cuando - reloj_.AhoraUniversal(), seconds{0});
        timer_->start(duration_cast<milliseconds>(std::min<seconds>(espera, hours{24 * 20})));
        return;
    }
    itimerspec momento{};
    momento.it_value.tv_sec = static_cast<time_t>(cuando.time_since_epoch().count());
    // Zero would disarm it: a moment at or before the epoch is long past.
    if (momento.it_value.tv_sec <= 0) momento.it_value.tv_nsec = 1;
    ::timerfd_settime(descriptor_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &momento, nullptr);
    aviso_->setEnabled(true);
}

void Alarma::Parar() {
    apuntada_.reset();
    if (timer_) timer_->stop();
    if (aviso_) {
        aviso_->setEnabled(false);
        const itimerspec nunca{};
        ::timerfd_settime(descriptor_, 0, &nunca, nullptr);
    }
}

void Alarma::Despertar() {
    if (descriptor_ >= 0) {
        // The count of expiries, or ECANCELED: the clock was set. Either way
        // the owner looks at the clock now; nothing at all is a false alarm.
        std::uint64_t veces = 0;
        if (::read(descriptor_, &veces, sizeof veces) < 0 && errno != ECANCELED) return;
        aviso_->setEnabled(false);
    }
    apuntada_.reset();
    sonar_();
}

}  // namespace selvora

#include "moc_alarma.cpp"  // Qt's meta-object code, compiled here rather than apart
