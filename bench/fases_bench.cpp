// The cost of the phase calculation. The next-phase search is measured against
// one plain phase instant on the same mix of dates, phases and offsets: a
// search should cost little more than a single instant, where retrying day by
// day costs many.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/mezcla.h"
#include "busqueda_literal.h"
#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"

namespace selvora {
namespace {

void BM_CalcularFase(benchmark::State& state) {
    const auto& mezcla = Mezcla();
    size_t i = 0;
    for (auto _ : state) {
        const Consulta& c = mezcla[i++ % mezcla.size()];
        benchmark::DoNotOptimize(CalcularFase(c.valor, c.fase));
    }
}
BENCHMARK(BM_CalcularFase);

void BM_JulianoAFecha(benchmark::State& state) {
    const auto& mezcla = Mezcla();
    std::string fecha, hora;
    size_t i = 0;
    for (auto _ : state) {
        const Consulta& c = mezcla[i++ % mezcla.size()];
        JulianoAFecha(2415020.5 + c.valor + 0.37, c.huso, fecha, hora);
        benchmark::DoNotOptimize(fecha.data());
    }
}
BENCHMARK(BM_JulianoAFecha);

void BM_ProximaFase(benchmark::State& state) {
    const auto& mezcla = Mezcla();
    std::string fecha, hora;
    size_t i = 0;
    for (auto _ : state) {
        const Consulta& c = mezcla[i++ % mezcla.size()];
        benchmark::DoNotOptimize(ProximaFase(c.texto, c.fase, c.huso, fecha, hora));
    }
}
BENCHMARK(BM_ProximaFase);

// The same searches retried day by day, for comparison.
void BM_ProximaFaseDiaADia(benchmark::State& state) {
    const auto& mezcla = Mezcla();
    std::string fecha, hora;
    size_t i = 0;
    for (auto _ : state) {
        const Consulta& c = mezcla[i++ % mezcla.size()];
        benchmark::DoNotOptimize(ProximaFaseLiteral(c.texto, c.fase, c.huso, fecha, hora));
    }
}
BENCHMARK(BM_ProximaFaseDiaADia);

// The longest day-by-day search of 1950 to 2049: 42 retries.
void BM_ProximaFasePeorCaso(benchmark::State& state) {
    const std::string dada = "20/10/2017";
    const int16_t huso = 2;
    std::string fecha, hora;
    for (auto _ : state) benchmark::DoNotOptimize(ProximaFase(dada, Numero(Fase::kNueva), huso, fecha, hora));
}
BENCHMARK(BM_ProximaFasePeorCaso);

void BM_ProximaFasePeorCasoDiaADia(benchmark::State& state) {
    const std::string dada = "20/10/2017";
    std::string fecha, hora;
    for (auto _ : state)
        benchmark::DoNotOptimize(ProximaFaseLiteral(dada, Numero(Fase::kNueva), 2, fecha, hora));
}
BENCHMARK(BM_ProximaFasePeorCasoDiaADia);

}  // namespace
}  // namespace selvora
