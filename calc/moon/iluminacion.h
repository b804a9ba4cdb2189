// How much of the Moon's disc the Sun lights, seen from the Earth's centre,
// and whether that part is growing. Instants are Julian days in universal
// time, as everywhere in the program; the positions are computed in
// dynamical time, delta T later (tiempo_dinamico.h), because the Moon moves
// half a degree an hour and delta T is about a minute now and hours in
// antiquity.
#pragma once

namespace selvora {

struct IluminacionLuna {
    double anguloFase;  ///< Sun-Moon-Earth angle in degrees: 0 at full moon, near 180 at new moon
    double fraccion;    ///< lit fraction of the disc, 0 to 1
    double elongacion;  ///< Moon's longitude minus the Sun's, in degrees, above -180 and up to 180
    bool creciente;     ///< waxing: the elongation is from 0 up to, not including, 180
};

/// The Moon's phase angle, lit fraction and elongation at the Julian day
/// `juliano` in universal time. The fraction is within 0.005 percentage point
/// of an independent ephemeris's from 1900 to 2100.
IluminacionLuna CalcularIluminacion(double juliano);

/// The same at the Julian Ephemeris Day `jde`, dynamical time (TT).
IluminacionLuna CalcularIluminacionDinamica(double jde);

}  // namespace selvora
