#include "calc/phases/fases_periodo.h"

#include <algorithm>

#include "calc/phases/proxima_fase.h"

namespace selvora {
namespace {

// The day after the date `local` was written with, by its numbers: the search
// writes dates before 15/10/1582 in the Julian calendar, and the only such
// date the Gregorian one lacks is 29 February of a century year, followed by
// 1 March.
Fecha DiaSiguiente(const HoraLocal& local) {
    if (const std::optional<Fecha> fecha = FechaDe(local)) return SumarDias(*fecha, 1);
    return ConstruirFecha(local.anio, local.mes + 1, 1);
}

bool Posterior(const HoraLocal& local, Fecha hasta) {
    return local.FechaOrdenable() > std::tuple(static_cast<int>(hasta.year()),
                                               static_cast<int>(static_cast<unsigned>(hasta.month())),
                                               static_cast<int>(static_cast<unsigned>(hasta.day())));
}

}  // namespace

std::optional<std::vector<FaseFechada>> FasesDelPeriodo(Fecha desde, Fecha hasta, const Huso& huso) {
    std::vector<FaseFechada> fases;
    for (const Fase fase : kFases) {
        Fecha dia = desde;
        while (DiferenciaDias(dia, hasta) >= 0) {
            const std::optional<FaseHallada> hallada = BuscarFaseHallada(dia, fase, huso);
            if (!hallada) return std::nullopt;
            const HoraLocal& local = hallada->local;
            if (Posterior(local, hasta)) break;
            // The same instant at GMT 0, rounded once, whatever `huso` is.
            const std::optional<HoraLocal> enGreenwich = HoraLocalDe(hallada->juliano, Huso(0));
            if (!enGreenwich) return std::nullopt;
            fases.push_back({fase, local, InstanteUniversal(local), InstanteUniversal(*enGreenwich)});
            dia = DiaSiguiente(local);
        }
    }
    std::ranges::sort(fases, {}, &FaseFechada::utc);
    return fases;
}

}  // namespace selvora
