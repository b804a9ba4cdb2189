// The cost of reading a setting: from the program's own small file, and from
// a damaged file of several megabytes whose section comes last.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "services/settings/archivos.h"

namespace selvora {
namespace {

std::string Archivo(const std::string& contenido) {
    char plantilla[] = "/tmp/selvora-bench-XXXXXX";
    const int fd = mkstemp(plantilla);
    close(fd);
    std::ofstream(plantilla, std::ios::binary) << contenido;
    return plantilla;
}

void BM_LeerDatoPequeno(benchmark::State& state) {
    const std::string f = Archivo("[Ajuste-Horario]\r\nPais=Argentina\r\n[Inicio]\r\nActivado=1\r\n");
    for (auto _ : state) benchmark::DoNotOptimize(LeerDato(f, "Inicio", "Activado"));
    unlink(f.c_str());
}
BENCHMARK(BM_LeerDatoPequeno);

void BM_LeerDatoArchivoDanado(benchmark::State& state) {
    std::string grande;
    for (int i = 0; i < 400000; ++i) grande += "=[]; \x01\xFE\r\n";
    const std::string f = Archivo(grande + "[Inicio]\r\nActivado=1\r\n");
    state.SetLabel(std::to_string(grande.size()) + " bytes");
    for (auto _ : state) benchmark::DoNotOptimize(LeerDato(f, "Inicio", "Activado"));
    unlink(f.c_str());
}
BENCHMARK(BM_LeerDatoArchivoDanado)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora
