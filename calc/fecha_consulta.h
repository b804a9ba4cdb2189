// The date typed in the date query window, as the phase search can take it.
#pragma once

#include <optional>
#include <string_view>

#include "calc/calendario.h"

namespace selvora {

/// The first and last years the phase search starts from: the search needs
/// room on both sides of the date inside the calendar's years 100 to 9999.
inline constexpr int kAnioConsultaMinimo = 101;
inline constexpr int kAnioConsultaMaximo = 9998;

/// The date typed, when the text without the blanks around it is a real
/// day/month/year date ("1/3/2004", "01/03/2004") of the years 101 to 9998;
/// none for anything else.
std::optional<Fecha> LeerFechaConsulta(std::string_view texto);

}  // namespace selvora
