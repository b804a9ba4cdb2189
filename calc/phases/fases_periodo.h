// Every principal phase whose local date falls in a period of dates: the
// date window's search, repeated from the day after each phase it finds, so
// each phase carries exactly the date and time that window would show.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/phases/calendario.h"
#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/huso.h"

namespace selvora {

struct FaseFechada {
    Fase fase;
    HoraLocal local;               ///< as the date window shows it
    std::chrono::sys_seconds utc;  ///< the same instant in universal time, Gregorian calendar
    /// The phase's own instant, its minute rounded in universal time as the
    /// table rounds a local one: the same at every offset, where `utc` (a
    /// local minute taken back) can differ by a minute between offsets.
    std::chrono::sys_seconds universal{};
    bool operator==(const FaseFechada&) const = default;
};

/// The phases whose local date at `huso` is from `desde` to `hasta`,
/// both included, in the order of their instants. None when the search cannot
/// answer for part of the period (an offset that carries it past the years
/// 100 to 9999).
std::optional<std::vector<FaseFechada>> FasesDelPeriodo(Fecha desde, Fecha hasta, const Huso& huso);

}  // namespace selvora
