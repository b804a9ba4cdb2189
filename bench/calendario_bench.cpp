// The terminal's calendar file: the phases of a period found with the date
// window's search, and the whole file written, for a year and for the
// longest period the option takes (a hundred years).
#include <benchmark/benchmark.h>

#include "terminal/icalendar.h"
#include "terminal/linea_ordenes.h"

namespace {

using namespace std::chrono;

void Periodo(benchmark::State& estado) {
    const int anios = static_cast<int>(estado.range(0));
    const selvora::Fecha desde = year{2000} / 1 / 1, hasta = year{2000 + anios} / 1 / 1;
    size_t fases = 0;
    for (auto _ : estado) {
        const auto lista = selvora::FasesDelPeriodo(desde, hasta, -3);
        fases = lista->size();
        benchmark::DoNotOptimize(lista);
    }
    estado.counters["fases"] = static_cast<double>(fases);
}
BENCHMARK(Periodo)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void Archivo(benchmark::State& estado) {
    const std::string hasta = "1/1/" + std::to_string(2000 + estado.range(0));
    size_t octetos = 0;
    for (auto _ : estado) {
        const selvora::Respuesta r =
            selvora::Responder({"--calendario", "1/1/2000", hasta, "--pais", "Perú"}, {});
        octetos = r.salida.size();
        benchmark::DoNotOptimize(r);
    }
    estado.counters["octetos"] = static_cast<double>(octetos);
}
BENCHMARK(Archivo)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
