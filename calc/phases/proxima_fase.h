// The next-phase search on values: a calendar date in, the local date and time
// of the phase out, as numbers. The windows, the tray and the picture choice
// all search through here; ProximaFase (fases.h) is the same search on texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "calc/phases/calendario.h"
#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"

namespace selvora {

/// The first phase `fase` whose local date at `huso` is `desde` or later (a
/// zone's clock read at each phase's own instant). None when `desde` is not a date of the years 101 to 9998
/// or the search would leave the years 100 to 9999.
std::optional<HoraLocal> BuscarProximaFase(Fecha desde, Fase fase, const Huso& huso);

/// The same for any phase number, as ProximaFase takes it: a number outside
/// 1 to 4 searches the mean new moon.
std::optional<HoraLocal> BuscarProximaFase(Fecha desde, int16_t fase, const Huso& huso);

/// The phase search in the shape of BuscarProximaFase, so a test can stand a
/// calendar of its own in its place (tests/dobles/calendario_ficticio.h).
using BuscarFase = std::function<std::optional<HoraLocal>(Fecha desde, Fase fase, const Huso& huso)>;

/// The real search, BuscarProximaFase.
std::optional<HoraLocal> BuscarFaseReal(Fecha desde, Fase fase, const Huso& huso);

/// A phase the search found: its instant besides its local date and time.
struct FaseHallada {
    double juliano;  ///< the phase's Julian day, read as universal time as the program reads the series
    HoraLocal local;
};

/// The same search as BuscarProximaFase, with the instant of the phase found.
std::optional<FaseHallada> BuscarFaseHallada(Fecha desde, Fase fase, const Huso& huso);

}  // namespace selvora
