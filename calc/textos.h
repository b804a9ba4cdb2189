// The texts the panels read and write besides the phase table: the whole
// number an offset box holds, and the date-and-time line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendario.h"

namespace selvora {

/// The whole number an offset box holds ("-3", "+2", " 5 "), or none when it
/// is not one in the signed 16-bit range. Blanks around it are allowed, a sign
/// too, nothing else.
std::optional<int16_t> LeerHuso(std::string_view texto);

/// The date-and-time line: "martes 5 de marzo del 2024   14:03:07".
std::string LineaFechaHora(Instante ahora);

}  // namespace selvora
