// Meeus, "Astronomical Algorithms", chapter 48: the phase angle from the
// elongation and both distances, not from the elongation alone, since the
// Sun seen from the Moon is a few arcminutes away from where the Earth sees
// it (up to a tenth of a percentage point of the fraction).
#include "calc/moon/iluminacion.h"

#include <cmath>

#include "calc/moon/posicion_luna.h"
#include "calc/moon/posicion_sol.h"
#include "calc/moon/radianes.h"
#include "calc/moon/tiempo_dinamico.h"

namespace selvora {

IluminacionLuna CalcularIluminacionDinamica(double jde) {
    const PosicionEcliptica sol = PosicionSol(jde);
    const PosicionEcliptica luna = PosicionLuna(jde);
    double elongacion = ReducirGrados(luna.longitud - sol.longitud);
    if (elongacion > 180) elongacion -= 360;
    // The angle between the two.
    const double bs = sol.latitud * kRad, bl = luna.latitud * kRad;
    const double psi =
        std::acos(std::sin(bs) * std::sin(bl) + std::cos(bs) * std::cos(bl) * std::cos(elongacion * kRad));
    const double R = sol.distancia, delta = luna.distancia;
    const double i = std::atan2(R * std::sin(psi), delta - R * std::cos(psi));
    return {i / kRad, (1 + std::cos(i)) / 2, elongacion, elongacion >= 0 && elongacion < 180};
}

IluminacionLuna CalcularIluminacion(double juliano) {
    return CalcularIluminacionDinamica(JulianoDinamico(juliano));
}

}  // namespace selvora
