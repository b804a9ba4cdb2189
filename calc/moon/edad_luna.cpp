#include "calc/moon/edad_luna.h"

#include <cmath>

#include "calc/phases/fase.h"
#include "calc/phases/lunacion.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// Spanish chooses between the two forms here; a translation has its own
// forms for each count ("0 dia" in Brazil, "0 dias" in Portugal).
std::string Dias(int n) {
    return n == 1 ? Traducir("Edad", "%n día", nullptr, n) : Traducir("Edad", "%n días", nullptr, n);
}

std::string Horas(int n) {
    return n == 1 ? Traducir("Edad", "%n hora", nullptr, n) : Traducir("Edad", "%n horas", nullptr, n);
}

}  // namespace

double NuevaAnterior(double juliano) {
    if (!std::isfinite(juliano)) return NAN;
    const int16_t nueva = Numero(Fase::kNueva);
    double k = std::floor((juliano - kNuevaMediaCero) / kLunacionMedia);
    // The periodic terms move a new moon less than a day from its mean, so a
    // step either way is all the estimate can need.
    while (FaseDeLunacion(k, nueva) > juliano) k -= 1;
    while (FaseDeLunacion(k + 1, nueva) <= juliano) k += 1;
    return FaseDeLunacion(k, nueva);
}

double EdadLuna(double juliano) {
    return juliano - NuevaAnterior(juliano);
}

std::optional<DiasYHoras> DividirEdad(double dias) {
    if (!(dias >= 0 && dias <= 1000)) return std::nullopt;
    const long horas = std::lround(dias * 24);
    return DiasYHoras{static_cast<int>(horas / 24), static_cast<int>(horas % 24)};
}

std::string TextoEdad(DiasYHoras edad) {
    const std::string dias = Dias(edad.dias);
    const std::string horas = Horas(edad.horas);
    if (edad.dias == 0) return horas;
    if (edad.horas == 0) return dias;
    return Enumerar({dias, horas});
}

}  // namespace selvora
