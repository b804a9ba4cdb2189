// The local calendar date and time of a Julian day, as numbers: what the
// phase texts are written from and what the next-phase search compares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace selvora {

struct HoraLocal {
    int anio, mes, dia;  // Julian calendar before 15/10/1582, Gregorian after
    int hora, minutos;

    /// Orders by calendar date alone, as written: the time of day plays no part.
    auto FechaOrdenable() const { return std::tie(anio, mes, dia); }
};

/// Local date and time of `juliano` (universal time) at `huso` whole hours
/// from Greenwich, minutes rounded; a minute that rounds to 60 carries into
/// the next hour and day. No value for a Julian day below 0 or beyond about
/// the year 22000, where the calendar steps stop being meaningful.
std::optional<HoraLocal> HoraLocalDe(double juliano, int16_t huso);

/// The date text ("21/1/2004") and time text ("21hs 7min") of `local`.
void EscribirHoraLocal(const HoraLocal& local, std::string& fecha, std::string& hora);

/// The Julian day number of the first local day whose written date is
/// `anio`/`mes`/`dia` or later (in the Julian calendar before 15/10/1582, in
/// the Gregorian one from then on).
double PrimerDiaDesde(int anio, int mes, int dia);

}  // namespace selvora
