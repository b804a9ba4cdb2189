// The phase instant seen from its lunation number: the date only chooses k,
// everything else is a function of k. The next-phase search works on k
// directly, so that consecutive retry dates sharing a lunation cost nothing.
#pragma once

#include <cstdint>

#include "calc/phases/calendario.h"

namespace selvora {

/// The mean lunation, in days, and the mean new moon of lunation 0 (JDE):
/// the series' own first terms, which FaseMedia builds on.
inline constexpr double kLunacionMedia = 29.530588853;
inline constexpr double kNuevaMediaCero = 2451550.09765;

/// Whole lunation number chosen from `fecha`: anchored one calendar month
/// before it, k = 0 being the new moon of early January 2000.
double NumeroLunacion(Fecha fecha);

/// 0, 0.25, 0.5 or 0.75 for phases 1 to 4; 0 for any other number.
double FraccionDeFase(int16_t fase);

/// Mean phase JDE0 of lunation `k` (fraction included), 5 decimals, before any
/// periodic term.
double FaseMedia(double k);

/// Julian Ephemeris Day of phase `fase` in lunation `k` (fraction included),
/// 5 decimals: the mean phase plus the periodic terms of the phase's kind.
double FaseDeLunacion(double k, int16_t fase);

/// An upper bound, in days, of how far FaseDeLunacion can lie from FaseMedia
/// for lunations of the years 0 to 10100.
double CotaTerminosPeriodicos();

}  // namespace selvora
