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

double NutacionEnLongitud(double T) {
    // The longitude of the Moon's ascending node, and the mean longitudes of
    // the Sun and of the Moon.
    const double omega = (125.04452 + T * (-1934.136261 + T * (0.0020708 + T / 450000))) * kRad;
    const double L = (280.4665 + 36000.7698 * T) * kRad;
    const double Lp = (218.3165 + 481267.8813 * T) * kRad;
    const double segundos = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * L) - 0.23 * std::sin(2 * Lp) +
                            0.21 * std::sin(2 * omega);
    return segundos / 3600;
}

}  // namespace selvora
