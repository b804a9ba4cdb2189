#include "platform/timer_segundos.h"

#include <QTimer>

#include "platform/alarma.h"
#include "platform/reloj.h"

namespace selvora {

TimerDeSegundos::TimerDeSegundos(QObject* dueno, const Reloj& reloj, std::function<void()> tic)
    : QObject(dueno), reloj_(reloj), tic_(std::move(tic)) {
    if (reloj_.EsDelSistema()) {
        alarma_ = new Alarma(this, reloj_, [this] { Despertar(); });
        if (!alarma_->DelSistema()) {
            delete alarma_;
            alarma_ = nullptr;
        }
    }
    if (!alarma_) {
        // Single-shot and precise: its wait is rounded up to the millisecond
        // and it never fires early.
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &TimerDeSegundos::Despertar);
    }
    Apuntar();
}

TimerDeSegundos::~TimerDeSegundos() = default;

void TimerDeSegundos::Apuntar() {
    activo_ = true;
    if (timer_) {
        timer_->start(reloj_.HastaElProximoSegundo());
        return;
    }
    alarma_->Apuntar(reloj_.AhoraUniversal() + std::chrono::seconds{1});
}

void TimerDeSegundos::Despertar() {
    // Also when the clock was set: the window looks at the clock now.
    tic_();
    if (activo_) Apuntar();
}

void TimerDeSegundos::Parar() {
    activo_ = false;
    if (timer_) timer_->stop();
    if (alarma_) alarma_->Parar();
}

bool TimerDeSegundos::Activo() const {
    return activo_;
}

std::chrono::milliseconds TimerDeSegundos::Espera() const {
    return timer_ ? std::chrono::milliseconds{timer_->interval()} : std::chrono::milliseconds{-1};
}

}  // namespace selvora

#include "moc_timer_segundos.cpp"  // Qt's meta-object code, compiled here rather than apart
