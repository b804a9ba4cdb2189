// The local calendar date and time of a Julian day, as numbers: what the
// phase texts are written from and what the next-phase search compares.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "calc/phases/calendario.h"
#include "calc/phases/huso.h"

namespace selvora {

struct HoraLocal {
    int anio, mes, dia;  // Julian calendar before 15/10/1582, Gregorian after
    int hora, minutos;
    /// The offset the time was taken at, in seconds east of Greenwich: a
    /// zone's clock at that instant, or a fixed offset.
    int32_t segundosAlEste = 0;

    /// Orders by calendar date alone, as written: the time of day plays no part.
    auto FechaOrdenable() const { return std::tie(anio, mes, dia); }
    /// Equal when they show the same date and time.
    bool operator==(const HoraLocal& o) const {
        return std::tie(anio, mes, dia, hora, minutos) == std::tie(o.anio, o.mes, o.dia, o.hora, o.minutos);
    }
};

/// Local date and time of `juliano` (universal time) at `huso` (a zone's
/// offset taken at that instant), minutes rounded; a minute that rounds to 60
/// carries into the next hour and day. No value for a Julian day below 0 or
/// beyond about the year 22000, where the calendar steps stop being meaningful.
std::optional<HoraLocal> HoraLocalDe(double juliano, const Huso& huso);

/// The universal instant `local` stands for: its local date and time taken
/// back by the offset it was shown at, counted in the proleptic Gregorian
/// calendar (a date written in the Julian calendar is converted, so the
/// instant is the real one).
std::chrono::sys_seconds InstanteUniversal(const HoraLocal& local);

/// The date text of `local`: "21/1/2004".
std::string TextoFecha(const HoraLocal& local);

/// The time text of `local` in the program's language: "21hs 7min", "21h
/// 7min", "21:07".
std::string TextoHora(const HoraLocal& local);

/// The date text ("21/1/2004") and time text ("21hs 7min") of `local`.
void EscribirHoraLocal(const HoraLocal& local, std::string& fecha, std::string& hora);

/// The local date of `local` as a calendar date, its numbers taken as they
/// stand: a date the search wrote in the Julian calendar reads as the same
/// numbers in the Gregorian one, exactly as its text would be read back. None
/// when those numbers are no date of the years 100 to 9999 (29/2/1500).
std::optional<Fecha> FechaDe(const HoraLocal& local);

/// The Julian day (universal time) at which the clock of `huso` shows the
/// time of day `hora` (from 0 to 24 hours) on the local date `fecha`, its
/// numbers read as they are written (the Julian calendar before 15/10/1582,
/// as PrimerDiaDesde). A zone's clock that shows that time twice, as summer
/// time ends, or skips it, as summer time begins, is read at the offset in
/// force before the change: of the two instants the earlier, and a skipped
/// time as if the clock had not yet been put forward (02:30 where 02:00 jumps
/// to 03:00 is the instant the clock shows 03:30).
double JulianoDeHoraLocal(Fecha fecha, std::chrono::minutes hora, const Huso& huso);

/// The Julian day number of the first local day whose written date is
/// `anio`/`mes`/`dia` or later (in the Julian calendar before 15/10/1582, in
/// the Gregorian one from then on).
double PrimerDiaDesde(int anio, int mes, int dia);

}  // namespace selvora
