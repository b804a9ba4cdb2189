// The date typed in the date query window, as the phase search can take it,
// and a time of day typed at the terminal beside it.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "calc/phases/calendario.h"

namespace selvora {

/// The first and last years the phase search starts from: the search needs
/// room on both sides of the date inside the calendar's years 100 to 9999.
inline constexpr int kAnioConsultaMinimo = 101;
inline constexpr int kAnioConsultaMaximo = 9998;

/// The date typed, when the text without the blanks around it is a real
/// day/month/year date ("1/3/2004", "01/03/2004") of the years 101 to 9998;
/// none for anything else.
std::optional<Fecha> LeerFechaConsulta(std::string_view texto);

/// The time of day typed as hours and minutes of the 24-hour clock, the text
/// without the blanks around it being "hh:mm" with the hours in one or two
/// digits and the minutes in two ("7:05", "07:05", "23:59"); none for anything
/// else ("7", "25:00", "12:60", "7:5").
std::optional<std::chrono::minutes> LeerHoraConsulta(std::string_view texto);

}  // namespace selvora
