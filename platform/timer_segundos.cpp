#include "platform/timer_segundos.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/reloj.h"

namespace selvora {

TimerDeSegundos::TimerDeSegundos(QObject* dueno, const Reloj& reloj, std::function<void()> tic)
    : QObject(dueno), reloj_(reloj), tic_(std::move(tic)) {
    if (reloj_.EsDelSistema()) descriptor_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor_ >= 0) {
        aviso_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
        connect(aviso_, &QSocketNotifier::activated, this, &TimerDeSegundos::Despertar);
    } else {
        // Single-shot and precise: its wait is rounded up to the millisecond
        // and it never fires early.
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &TimerDeSegundos::Despertar);
    }
    Apuntar();
}

TimerDeSegundos::~TimerDeSegundos() {
    delete aviso_;
    if (descriptor_ >= 0) ::close(descriptor_);
}

void TimerDeSegundos::Apuntar() {
    activo_ = true;
    if (timer_) {
        timer_->start(reloj_.HastaElProximoSegundo());
        return;
    }
    timespec ahora{};
    ::clock_gettime(CLOCK_REALTIME, &ahora);
    itimerspec cuando{};
    cuando.it_value.tv_sec = ahora.tv_sec + 1;
    ::timerfd_settime(descriptor_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &cuando, nullptr);
    aviso_->setEnabled(true);
}

void TimerDeSegundos::Despertar() {
    if (descriptor_ >= 0) {
        // The count of expiries, or ECANCELED: the clock was set. Either way
        // the window looks at the clock now; nothing at all is a false alarm.
        std::uint64_t veces = 0;
        if (::read(descriptor_, &veces, sizeof veces) < 0 && errno != ECANCELED) return;
    }
    tic_();
    if (activo_) Apuntar();
}

void TimerDeSegundos::Parar() {
    activo_ = false;
    if (timer_) timer_->stop();
    if (aviso_) {
        aviso_->setEnabled(false);
        const itimerspec nunca{};
        ::timerfd_settime(descriptor_, 0, &nunca, nullptr);
    }
}

bool TimerDeSegundos::Activo() const {
    return activo_;
}

std::chrono::milliseconds TimerDeSegundos::Espera() const {
    return timer_ ? std::chrono::milliseconds{timer_->interval()} : std::chrono::milliseconds{-1};
}

}  // namespace selvora
