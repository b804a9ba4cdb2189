// The next principal phase of the Moon after a date: one computation shared by
// the moon picture's day table and the tray host, so both always name the
// same phase; from the same four searches as the phase table (tabla_fases.h).
#pragma once

#include <cstdint>
#include <optional>

#include "calc/phases/calendario.h"
#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/huso.h"
#include "calc/phases/proxima_fase.h"

namespace selvora {

/// A principal phase: which one, and its local date and time.
struct FasePrincipal {
    Fase fase;
    HoraLocal local;
    Fecha fecha;  ///< the local date, as `FechaDe(local)` reads it
};

/// The first principal phase whose local date at `huso` is `hoy`
/// or later; on the day of a phase, that phase. When two phases share the
/// date, the lower number wins. None when any of the four searches fails
/// (near the ends of the calculable years), since a phase that could not be
/// searched might have come first.
std::optional<FasePrincipal> SiguienteFase(Fecha hoy, const Huso& huso,
                                           const BuscarFase& buscar = BuscarFaseReal);

}  // namespace selvora
