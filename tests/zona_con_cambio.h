// A time zone of one change of offset, for tests that link no Qt (the
// system's database is read through it): summer time starting or ending at a
// known instant.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "calc/huso.h"

namespace selvora::prueba {

class ZonaConCambio : public ZonaHoraria {
  public:
    /// `antes` seconds east until the universal instant `cambio`, `despues` from it on.
    ZonaConCambio(std::string nombre, int32_t antes, std::chrono::sys_seconds cambio, int32_t despues)
        : nombre_(std::move(nombre)), antes_(antes), cambio_(cambio), despues_(despues) {}
    const std::string& Nombre() const override { return nombre_; }
    int32_t SegundosAlEste(std::chrono::sys_seconds instante) const override {
        return instante < cambio_ ? antes_ : despues_;
    }

  private:
    std::string nombre_;
    int32_t antes_;
    std::chrono::sys_seconds cambio_;
    int32_t despues_;
};

}  // namespace selvora::prueba
