#include "calc/phases/siguiente_fase.h"

#include "calc/phases/tabla_fases.h"

namespace selvora {

std::optional<FasePrincipal> SiguienteFase(Fecha hoy, const Huso& huso, const BuscarFase& buscar) {
    std::optional<FasePrincipal> mejor;
    for (const ColumnaFase& columna : LasCuatroFases(hoy, huso, buscar)) {
        if (!columna.local) return std::nullopt;
        const std::optional<Fecha> dia = FechaDe(*columna.local);
        if (!dia) return std::nullopt;
        // Strictly earlier only: on a tie the lower phase number stays.
        if (!mejor || *dia < mejor->fecha) mejor = FasePrincipal{columna.fase, *columna.local, *dia};
    }
    return mejor;
}

}  // namespace selvora
