/*
 * Finds the earliest of the four principal phases from a date on, by running the search once per
 * phase and keeping the soonest local date.
 */
#include "picture/siguiente_fase.h"

#include "calc/proxima_fase.h"

namespace selvora {

std::optional<HoraLocal> BuscarFaseReal(Fecha desde, Fase fase, const Huso& huso) {
    return BuscarProximaFase(desde, fase, huso);
}

std::optional<FasePrincipal> SiguienteFase(Fecha hoy, const Huso& huso, const BuscarFase& buscar) {
    std::optional<FasePrincipal> mejor;
    for (const Fase fase : kFases) {
        const std::optional<HoraLocal> local = buscar(hoy, fase, huso);
        // One failed search or unreadable date voids the whole answer.
        if (!local) return std::nullopt;
        const std::optional<Fecha> dia = FechaDe(*local);
        if (!dia) return std::nullopt;
        // Strictly earlier only: on a tie the lower phase number stays.
        if (!mejor || *dia < mejor->fecha) mejor = FasePrincipal{fase, *local, *dia};
    }
    return mejor;
}

}  // namespace selvora
