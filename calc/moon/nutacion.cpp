// Meeus, "Astronomical Algorithms", chapter 22, the shorter form. The same
// nutation moves the Sun and the Moon alike, so it cancels out of the angle
// between them; it is here so that each place is the apparent one.
#include <cmath>

#include "calc/moon/posicion_ecliptica.h"
#include "calc/moon/radianes.h"

namespace selvora {

double ReducirGrados(double grados) {
    const double r = std::fmod(grados, 360.0);
    return r < 0 ? r + 360 : r;
}

namespace {

// The longitude of the Moon's ascending node, and the mean longitudes of the
// Sun and of the Moon, in radians.
struct Argumentos {
    double omega, L, Lp;
};

Argumentos ArgumentosDeNutacion(double T) {
    return {(125.04452 + T * (-1934.136261 + T * (0.0020708 + T / 450000))) * kRad,
            (280.4665 + 36000.7698 * T) * kRad, (218.3165 + 481267.8813 * T) * kRad};
}

}  // namespace

double NutacionEnLongitud(double T) {
    const auto [omega, L, Lp] = ArgumentosDeNutacion(T);
    const double segundos = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * L) - 0.23 * std::sin(2 * Lp) +
                            0.21 * std::sin(2 * omega);
    return segundos / 3600;
}

double OblicuidadVerdadera(double T) {
    const auto [omega, L, Lp] = ArgumentosDeNutacion(T);
    // The mean obliquity (Meeus 22.2), and the nutation in obliquity.
    const double media = 23.43929111 + T * (-46.8150 + T * (-0.00059 + T * 0.001813)) / 3600;
    const double nutacion = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * L) + 0.10 * std::cos(2 * Lp) -
                             0.09 * std::cos(2 * omega)) /
                            3600;
    return media + nutacion;
}

}  // namespace selvora
