// Universal time to the dynamical time the positions of the Sun and the Moon
// are computed in. The two differ by delta T, which the Earth's uneven
// rotation makes: about a minute now, hours two thousand years ago.
#pragma once

namespace selvora {

/// Delta T (TT minus UT) in seconds for the decimal year `anio`, from the
/// polynomials of Espenak and Meeus (-1999 to 3000, and their parabola
/// beyond). Within a second or two of the observed values from 1900 to the
/// present; an extrapolation after it.
double DeltaT(double anio);

/// The Julian Ephemeris Day (TT) of the Julian day `juliano` in universal time.
double JulianoDinamico(double juliano);

}  // namespace selvora
