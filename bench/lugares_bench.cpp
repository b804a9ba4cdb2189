// What "La Luna hoy" costs the first time it offers the cities: reading the
// desktop's list with its catalogue; and a place typed, once the list is read.
#include <benchmark/benchmark.h>

#include "services/lugares/ciudades_escritorio.h"
#include "services/lugares/lugar_escrito.h"

namespace selvora {
namespace {

void BM_LeerListaDeCiudades(benchmark::State& state) {
    for (auto _ : state) {
        const CiudadesDelEscritorio ciudades(kListaDeCiudades, CatalogoDeCiudades(Idioma::kEspanol));
        const auto argentina = ciudades.DelPais("AR");
        if (!argentina) {
            state.SkipWithError("no city list installed");
            break;
        }
        benchmark::DoNotOptimize(argentina);
    }
}
BENCHMARK(BM_LeerListaDeCiudades)->Unit(benchmark::kMillisecond);

// The last city of the last country's list: every list is looked through.
void BM_ReconocerLugar(benchmark::State& state) {
    const CiudadesDelEscritorio ciudades(kListaDeCiudades, CatalogoDeCiudades(Idioma::kEspanol));
    if (!ciudades.DelPais("PT")) {
        state.SkipWithError("no city list installed");
        return;
    }
    const std::string ultima = ciudades.DelPais("PT")->back().nombre;
    for (auto _ : state) benchmark::DoNotOptimize(ReconocerLugar(ultima, BuscarPais("Argentina"), &ciudades));
}
BENCHMARK(BM_ReconocerLugar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace selvora
