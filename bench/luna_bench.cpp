// The cost of the Moon as it is now: its lit fraction (the Sun's and the
// Moon's places and the angle between them), each place alone, and its age,
// at instants of 1950 to 2049 at every hour of the day; and both in words, as
// the picture's tool-tip works them out each time the pointer asks; and a
// day's rise, transit and set at a place.
#include <benchmark/benchmark.h>

#include "calc/moon/eclipse_luna.h"
#include "calc/moon/eclipse_sol.h"
#include "calc/phases/fase.h"
#include "calc/phases/lunacion.h"
#include "calc/program/eclipses_del_periodo.h"

#include <iterator>

#include "bench/mezcla.h"
#include "calc/moon/edad_luna.h"
#include "calc/moon/iluminacion.h"
#include "calc/moon/luz_y_edad.h"
#include "calc/moon/posicion_luna.h"
#include "calc/moon/posicion_sol.h"
#include "calc/moon/salidas_luna.h"

namespace selvora {
namespace {

// A Julian day of the mix: its date value (days since 30/12/1899) and an
// hour that moves with the index.
double Instante(size_t i) {
    const auto& mezcla = Mezcla();
    return 2415018.5 + mezcla[i % mezcla.size()].valor + (i % 24) / 24.0;
}

void BM_CalcularIluminacion(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CalcularIluminacion(Instante(i++)));
}
BENCHMARK(BM_CalcularIluminacion);

void BM_PosicionLuna(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PosicionLuna(Instante(i++)));
}
BENCHMARK(BM_PosicionLuna);

void BM_PosicionSol(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PosicionSol(Instante(i++)));
}
BENCHMARK(BM_PosicionSol);

void BM_EdadLuna(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(EdadLuna(Instante(i++)));
}
BENCHMARK(BM_EdadLuna);

void BM_ConsejoLuna(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ConsejoLuna(Instante(i++)));
}
BENCHMARK(BM_ConsejoLuna);

// A day's rise, transit and set, at places from 55° south to 60° north.
void BM_SucesosLunaDeUnDia(benchmark::State& state) {
    constexpr Coordenadas kLugares[] = {{-54.80, -68.30}, {-34.60, -58.38}, {-12.05, -77.04},
                                        {19.43, -99.13},  {40.42, -3.70},   {59.91, 10.75}};
    size_t i = 0;
    for (auto _ : state) {
        const double desde = Instante(i) - (i % 24) / 24.0;
        benchmark::DoNotOptimize(SucesosLuna(kLugares[i % std::size(kLugares)], desde, desde + 1));
        ++i;
    }
}
BENCHMARK(BM_SucesosLunaDeUnDia)->Unit(benchmark::kMicrosecond);

// A year's eclipses, of the Moon and of the Sun: twelve full moons and twelve
// new moons, each told apart at once unless it is near a shadow; years 1900
// to 2100 in turn.
void BM_EclipsesDeUnAnio(benchmark::State& state) {
    const int16_t llena = Numero(Fase::kLlena), nueva = Numero(Fase::kNueva);
    double k = -1236;  // the first lunation of 1900
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i, ++k) {
            benchmark::DoNotOptimize(EclipseDeLuna(FaseDeLunacion(k + 0.5, llena)));
            benchmark::DoNotOptimize(EclipseDeSol(FaseDeLunacion(k, nueva)));
        }
        if (k > 1236) k = -1236;
    }
}
BENCHMARK(BM_EclipsesDeUnAnio)->Unit(benchmark::kMicrosecond);

// --eclipses for one year: the year's lunations and the ones at its edges,
// each eclipse dated at the clock.
void BM_EclipsesDelPeriodo(benchmark::State& state) {
    int anio = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EclipsesDelPeriodo(anio, anio, Huso(0)));
        anio = anio == 2100 ? 1900 : anio + 1;
    }
}
BENCHMARK(BM_EclipsesDelPeriodo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora
