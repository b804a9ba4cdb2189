// Calendar services: reading date texts, dates with carry, day counts, date
// values and the Spanish formatting the windows show. Gregorian calendar,
// years 100 to 9999.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace selvora {

using Fecha = std::chrono::year_month_day;

inline constexpr int kAnioMinimo = 100;
inline constexpr int kAnioMaximo = 9999;

/// The date named by "d/m/yyyy" (leading zeros allowed, nothing else: no
/// spaces, signs or other separators); no value when the text is not a real
/// date of the years 100 to 9999.
std::optional<Fecha> LeerFecha(std::string_view texto);

/// Year, month and day with out-of-range months and days carried as the
/// Gregorian calendar does: month 0 is December of the year before, day 0 the
/// last day of the month before, 31/2/2004 is 2/3/2004.
Fecha ConstruirFecha(int anio, int mes, int dia);

/// `fecha` moved by `dias` days (negative goes back).
Fecha SumarDias(Fecha fecha, int dias);

/// Whole days from `desde` to `hasta` (negative when `hasta` is earlier).
int DiferenciaDias(Fecha desde, Fecha hasta);

/// Days from 30/12/1899 to `fecha`: the date value the phase instant takes.
double ValorFecha(Fecha fecha);

/// The calendar date of a date value (its fraction, the time of day, is dropped).
Fecha FechaDeValor(double valor);

/// True for a date of the years 100 to 9999.
bool EnCalendario(Fecha fecha);

/// The formatting patterns the windows use.
enum class Patron {
    Anio,       // "yyyy": 2024
    Mes,        // "m": 3
    Dia,        // "d": 5
    DiaSemana,  // "dddd d": martes 5
    NombreMes,  // "mmmm": marzo
    Hora,       // "hh:mm:ss": 14:03:07
};

/// A local date and time to the second.
using Instante = std::chrono::local_seconds;

/// `instante` written with `patron`; weekday and month names in Spanish,
/// lower case, whatever the machine's locale.
std::string Formatear(Instante instante, Patron patron);

/// The date as the program's language writes it: in Spanish and
/// Portuguese "d/m/yyyy" without leading zeros ("5/3/2024", "7/1/999"), in
/// English "5 Mar 2024": the one way the program writes a date.
std::string TextoFecha(Fecha fecha);

/// The same for a date given by its numbers, as they stand (the phase search
/// writes dates before 15/10/1582 in the Julian calendar).
std::string TextoFecha(int anio, int mes, int dia);

/// The weekday's name in the program's language, lower case where the
/// language writes it so: "jueves", "quinta-feira", "Thursday".
std::string NombreDelDia(std::chrono::weekday dia);

/// The month's name in the program's language: "enero", "janeiro", "January".
std::string NombreDelMes(std::chrono::month mes);

}  // namespace selvora
