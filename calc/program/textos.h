// The texts the panels read and write besides the phase table: the offset
// an offset box holds, and the date-and-time line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/phases/calendario.h"

namespace selvora {

/// The offsets the world's clocks have, in whole hours.
inline constexpr int16_t kHusoMinimo = -12;
inline constexpr int16_t kHusoMaximo = 14;

/// The whole number a text holds ("-3", "+2", " 5 "), or none when it is not
/// one in the signed 16-bit range. Blanks around it are allowed, a sign too,
/// nothing else.
std::optional<int16_t> LeerEnteroCorto(std::string_view texto);

/// The offset an offset box holds: a whole number as LeerEnteroCorto reads
/// it, from kHusoMinimo to kHusoMaximo; none for anything else ("3.5", "15").
std::optional<int16_t> LeerHuso(std::string_view texto);

/// The date-and-time line: "martes 5 de marzo del 2024   14:03:07".
std::string LineaFechaHora(Instante ahora);

}  // namespace selvora
