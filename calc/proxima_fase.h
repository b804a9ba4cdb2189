// The next-phase search on values: a calendar date in, the local date and time
// of the phase out, as numbers. The windows, the tray and the picture choice
// all search through here; ProximaFase (fases.h) is the same search on texts.
#pragma once

#include <cstdint>
#include <optional>

#include "calendario.h"
#include "fase.h"
#include "hora_local.h"

namespace selvora {

/// The first phase `fase` whose local date at offset `huso` hours is `desde`
/// or later. None when `desde` is not a date of the years 101 to 9998 or the
/// search would leave the years 100 to 9999.
std::optional<HoraLocal> BuscarProximaFase(Fecha desde, Fase fase, int16_t huso);

/// The same for any phase number, as ProximaFase takes it: a number outside
/// 1 to 4 searches the mean new moon.
std::optional<HoraLocal> BuscarProximaFase(Fecha desde, int16_t fase, int16_t huso);

}  // namespace selvora
