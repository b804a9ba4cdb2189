/*
 * Converts between Julian days and sys_seconds through the Julian day of the 1970 epoch, gives a
 * Huso's offset in seconds from its fixed hours or by asking its zone, and writes offsets as text.
 * A zone is only ever asked at a whole second, found by flooring the Julian day, while a fixed
 * offset needs no conversion at all.
 */
#include "calc/phases/huso.h"

#include <cmath>

namespace selvora {

namespace {

// Julian day of 1 January 1970 at 0h, the start of sys_seconds.
constexpr double kJulianoEpoca = 2440587.5;

}  // namespace

std::chrono::sys_seconds InstanteDeJuliano(double juliano) {
    return std::chrono::sys_seconds(
        std::chrono::seconds(static_cast<int64_t>(std::floor((juliano - kJulianoEpoca) * 86400.0))));
}

double JulianoDeInstante(std::chrono::sys_seconds instante) {
    return kJulianoEpoca + static_cast<double>(instante.time_since_epoch().count()) / 86400.0;
}

int32_t Huso::SegundosEn(std::chrono::sys_seconds instante) const {
    return zona_ ? zona_->SegundosAlEste(instante) : int32_t{horas_} * 3600;
}

int32_t Huso::SegundosEnJuliano(double juliano) const {
    return EsFijo() ? int32_t{horas_} * 3600 : SegundosEn(InstanteDeJuliano(juliano));
}

bool Huso::operator==(const Huso& otro) const {
    if (EsFijo() != otro.EsFijo()) return false;
    if (EsFijo()) return horas_ == otro.horas_;
    return zona_ == otro.zona_ || zona_->Nombre() == otro.zona_->Nombre();
}

std::string TextoDesfase(int32_t segundos) {
    const char signo = segundos < 0 ? '-' : '+';
    // Offsets of local mean time have seconds too; the boxes show minutes.
    const int32_t minutos = static_cast<int32_t>(std::lround(std::abs(segundos) / 60.0));
    std::string texto = signo + std::to_string(minutos / 60);
    if (minutos % 60 != 0) {
        const int32_t resto = minutos % 60;
        texto += (resto < 10 ? ":0" : ":") + std::to_string(resto);
    }
    return texto;
}

std::string TextoLugar(std::string_view pais, int32_t segundos) {
    return std::string(pais) + (pais.empty() ? "" : ", ") + "GMT " + TextoDesfase(segundos);
}

}  // namespace selvora
