// Where the Sun or the Moon stands seen from the Earth's centre, and the
// time argument the theories of both are written in.
#pragma once

namespace selvora {

/// An apparent geocentric place: ecliptic longitude (0 to 360) and latitude
/// in degrees, referred to the true equinox of date, and the distance from
/// the Earth's centre in kilometres.
struct PosicionEcliptica {
    double longitud;
    double latitud;
    double distancia;
};

/// Julian centuries of 36525 days from J2000.0 (2000-01-01 12h TT) to the
/// Julian Ephemeris Day `jde`.
inline double SiglosDesdeJ2000(double jde) {
    return (jde - 2451545.0) / 36525;
}

/// `grados` brought into 0 to 360.
double ReducirGrados(double grados);

/// The nutation in longitude at `T` Julian centuries from J2000.0, in
/// degrees: the four largest terms, within half an arcsecond.
double NutacionEnLongitud(double T);

/// The true obliquity of the ecliptic at `T` Julian centuries from J2000.0,
/// in degrees: the mean obliquity and the nutation in obliquity (its four
/// largest terms, within a tenth of an arcsecond).
double OblicuidadVerdadera(double T);

}  // namespace selvora
