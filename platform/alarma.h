// A timer aimed at a moment of the wall clock, not after a wait: it still
// goes off at that moment after the machine slept or the clock was set.
#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace selvora {

class Reloj;

/// On the machine's own clock the kernel wakes it: a timer on the real-time
/// clock set for the moment itself, which also goes off at once when the
/// clock is set or the machine wakes from a suspend, so its owner looks at
/// the clock then and aims it again. On any other clock (a test's), a
/// single-shot timer aimed by the clock's own answer. It goes off once per
/// aim.
class Alarma : public QObject {
    Q_OBJECT
  public:
    Alarma(QObject* dueno, const Reloj& reloj, std::function<void()> sonar);
    ~Alarma() override;

    /// Aims it at `cuando`; a moment already past goes off at once.
    void Apuntar(std::chrono::sys_seconds cuando);
    void Parar();
    /// The moment it is aimed at; none when stopped or gone off.
    std::optional<std::chrono::sys_seconds> Apuntada() const { return apuntada_; }
    /// True when the kernel wakes it on the real-time clock.
    bool DelSistema() const { return descriptor_ >= 0; }

  private:
    void Despertar();

    const Reloj& reloj_;
    std::function<void()> sonar_;
    int descriptor_ = -1;  // the kernel's timer, on the machine's clock
    QSocketNotifier* aviso_ = nullptr;
    QTimer* timer_ = nullptr;  // on any other clock
    std::optional<std::chrono::sys_seconds> apuntada_;
};

}  // namespace selvora
