// The cost of choosing the moon picture, which the main window does on every
// 10 ms tick: four searches for the next phase plus one per day stepped back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/mezcla.h"
#include "calc/phases/calendario.h"
#include "picture/casilla.h"

namespace selvora {
namespace {

using namespace std::chrono;

void BM_ElegirCasilla(benchmark::State& state) {
    const auto& mezcla = Mezcla();
    size_t i = 0;
    for (auto _ : state) {
        const Consulta& c = mezcla[i++ % mezcla.size()];
        benchmark::DoNotOptimize(ElegirCasilla(c.texto, c.huso));
    }
}
BENCHMARK(BM_ElegirCasilla);

void BM_SiguienteFase(benchmark::State& state) {
    const auto& mezcla = Mezcla();
    size_t i = 0;
    for (auto _ : state) {
        const Consulta& c = mezcla[i++ % mezcla.size()];
        benchmark::DoNotOptimize(SiguienteFase(c.fecha, c.huso));
    }
}
BENCHMARK(BM_SiguienteFase);

// The longest walk back that still gives a picture: the last day of a nine-day
// interval, eight days stepped back.
void BM_ElegirCasillaUltimoDiaDeNueve(benchmark::State& state) {
    Fecha dia = year{2024} / 1 / 1;
    while (true) {
        const auto c = ElegirCasilla(dia, -3);
        if (c && c->elemento == 7) break;
        dia = SumarDias(dia, 1);
    }
    state.SetLabel(TextoFecha(dia));
    for (auto _ : state) benchmark::DoNotOptimize(ElegirCasilla(dia, -3));
}
BENCHMARK(BM_ElegirCasillaUltimoDiaDeNueve);

// The first days of year 101: the previous phase lies where the search fails,
// and the bounded walk back gives up after nine days.
void BM_ElegirCasillaAnio101(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ElegirCasilla("3/1/101", -6));
}
BENCHMARK(BM_ElegirCasillaAnio101);

}  // namespace
}  // namespace selvora
