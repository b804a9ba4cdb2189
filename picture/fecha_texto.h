// Date texts as the windows and the phase search exchange them: "d/m/yyyy",
// read as calendar dates so that comparisons never depend on the spelling.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace selvora {

/// The calendar date of a text "d/m/yyyy" (leading zeros allowed in all three
/// numbers); no value when the text is anything else or names no Gregorian day
/// of the years 1 to 9999.
std::optional<std::chrono::sys_days> LeerFecha(std::string_view texto);

/// The text "d/m/yyyy" of `dia`: day and month without leading zeros, the year
/// with four digits.
std::string EscribirFecha(std::chrono::sys_days dia);

}  // namespace selvora
