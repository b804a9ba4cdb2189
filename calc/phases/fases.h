// The phase calculation as texts: instants of the principal phases of the Moon
// and the search for the next one after a date, with local date and time
// written "21/1/2004" and "21hs 7min". Phases are numbered as `Fase` (fase.h)
// numbers them; the program's own callers use the typed search of
// proxima_fase.h and write texts only where a label shows them.
#pragma once

#include <cstdint>
#include <string>

#include "calc/phases/fase.h"

namespace selvora {

/// x rounded to n decimal places, exact halves to the even neighbour.
double Redondear(double x, int n);

/// Degrees to radians with pi = 3.14159265358979, rounded to 5 decimals.
double GradosARadianes(double grados);

/// Julian Ephemeris Day (5 decimals) of phase `fase` in the lunation chosen from
/// the calendar date of `fecha` (days since 30/12/1899; the time of day is
/// ignored). A phase outside 1..4 gives the mean new moon of that lunation.
/// NaN when `fecha` is not a day of the years 100 to 9999.
double CalcularFase(double fecha, int16_t fase);

/// Local date text ("21/1/2004") and time text ("21hs 7min") of the Julian day
/// `juliano` taken as universal time, moved by `huso` whole hours. Julian
/// calendar before 15/10/1582. Minutes that round to 60 carry into the next
/// hour and day. Both texts are empty when `juliano` is not a usable Julian day.
void JulianoAFecha(double juliano, int16_t huso, std::string& fecha, std::string& hora);

/// First phase `fase` whose local date is the date `fecha` ("d/m/yyyy", leading
/// zeros allowed) or later, at offset `huso` hours. True when found; false, with
/// both outputs empty, when `fecha` is not a date of the years 101 to 9998 or
/// the search would leave the years 100 to 9999.
bool ProximaFase(const std::string& fecha, int16_t fase, const int16_t& huso, std::string& fechaFase,
                 std::string& horaFase);

}  // namespace selvora
