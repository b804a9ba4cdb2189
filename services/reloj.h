// The clock the windows read: the machine's local date and time, or a clock a
// test sets (23:59:59 on 31 December, say).
#pragma once

#include <chrono>
#include <ctime>

#include "calc/calendario.h"

namespace selvora {

class Reloj {
  public:
    virtual ~Reloj() = default;
    /// Local date and time, to the second.
    virtual Instante Ahora() const = 0;
};

/// The computer's clock in its local time zone.
class RelojDelSistema : public Reloj {
  public:
    Instante Ahora() const override {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        using namespace std::chrono;
        const local_days dia{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
        return dia + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    }
};

/// A clock that shows what the test sets, and moves only when told to.
class RelojDoble : public Reloj {
  public:
    explicit RelojDoble(Instante ahora) : ahora_(ahora) {}
    Instante Ahora() const override { return ahora_; }
    void Fijar(Instante ahora) { ahora_ = ahora; }
    void Avanzar(std::chrono::seconds s) { ahora_ += s; }

  private:
    Instante ahora_;
};

}  // namespace selvora
