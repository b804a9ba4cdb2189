// The clock the windows read: the machine's local date and time, or a clock a
// test sets (23:59:59 on 31 December, say; tests/dobles/dobles.h).
#pragma once

#include <chrono>
#include <ctime>

#include "calc/phases/calendario.h"

namespace selvora {

class Reloj {
  public:
    virtual ~Reloj() = default;
    /// Local date and time, to the second.
    virtual Instante Ahora() const = 0;
    /// The same moment in universal time.
    virtual std::chrono::sys_seconds AhoraUniversal() const = 0;
    /// How long until the wall clock's next second begins, between 1 and
    /// 1000 ms: a timer aimed there wakes once a second, as the second turns.
    virtual std::chrono::milliseconds HastaElProximoSegundo() const = 0;
    /// True for the machine's own real-time clock, which the kernel can wake
    /// a timer on at the turn of the second; false for a clock of a test.
    virtual bool EsDelSistema() const { return false; }
};

/// The computer's clock in its local time zone.
class RelojDelSistema : public Reloj {
  public:
    Instante Ahora() const override {
        // Read at least once a second: the local time is worked out again
        // only when the second has changed. The precise clock, as the timer
        // that wakes at the turn uses: time() may still give the last second
        // for a few milliseconds after it.
        const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        if (t != ultimo_) {
            ultimo_ = t;
            std::tm local{};
            localtime_r(&t, &local);
            using namespace std::chrono;
            const local_days dia{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
            ahora_ = dia + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
        }
        return ahora_;
    }

    std::chrono::sys_seconds AhoraUniversal() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }

    bool EsDelSistema() const override { return true; }

    std::chrono::milliseconds HastaElProximoSegundo() const override {
        using namespace std::chrono;
        const auto dentro = duration_cast<milliseconds>(system_clock::now().time_since_epoch()) % seconds{1};
        return milliseconds{1000} - dentro;
    }

  private:
    mutable std::time_t ultimo_ = -1;
    mutable Instante ahora_{};
};

}  // namespace selvora
