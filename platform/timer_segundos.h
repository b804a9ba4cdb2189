// The timer that wakes a window as each second of the wall clock begins, and
// lets it sleep in between.
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QTimer;

namespace selvora {

class Alarma;
class Reloj;

/// On the machine's own clock the kernel wakes it at the turn itself: a
/// timer on the real-time clock set for the next whole second, which also
/// goes off at once when the clock is set or the machine wakes from a
/// suspend, so the window catches up there and then. On any other clock (a
/// test's), a single-shot timer aimed at the turn by the clock's own answer.
/// Aimed again after each tick.
class TimerDeSegundos : public QObject {
    Q_OBJECT
  public:
    TimerDeSegundos(QObject* dueno, const Reloj& reloj, std::function<void()> tic);
    ~TimerDeSegundos() override;

    void Parar();
    bool Activo() const;
    /// True when the kernel wakes it at the turn of the real-time clock.
    bool DelSistema() const { return alarma_ != nullptr; }
    /// On a clock other than the machine's: the wait last aimed at.
    std::chrono::milliseconds Espera() const;

  private:
    void Apuntar();
    void Despertar();

    const Reloj& reloj_;
    std::function<void()> tic_;
    Alarma* alarma_ = nullptr;  // the kernel's timer, on the machine's clock
    QTimer* timer_ = nullptr;  // on any other clock
    bool activo_ = false;
};

}  // namespace selvora
