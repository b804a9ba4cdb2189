// The windows' benchmarks run offscreen in one application, with the
// program's font substitutions.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "bench/ventanas_bench.h"
#include "ui/fuentes.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    selvora::RegistrarSustitucionesDeFuentes();
    selvora::RegistrarConsulta();
    selvora::RegistrarEntradas();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
