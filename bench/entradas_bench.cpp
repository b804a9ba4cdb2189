// How long every kind of click takes to be answered, over everything a person
// can type or pick in the two windows (tests/ui/entradas.h): from the event to
// the repainted window, offscreen with the test doubles. The slowest single
// click of each kind is reported beside the mean, with the input that caused it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/ventanas_bench.h"
#include "entorno.h"
#include "entradas.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using Reloj = std::chrono::steady_clock;

// One input of a kind: what to set up untimed, and the click that is timed.
struct Paso {
    std::string nombre;
    std::function<void()> preparar, clic;
};

void Medir(benchmark::State& state, const std::vector<Paso>& pasos) {
    double peor = 0;
    std::string peorNombre;
    size_t i = 0;
    for (auto _ : state) {
        const Paso& p = pasos[i++ % pasos.size()];
        p.preparar();
        QApplication::processEvents();
        const auto inicio = Reloj::now();
        p.clic();
        QApplication::processEvents();  // the repaint belongs to the answer
        const double segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
        state.SetIterationTime(segundos);
        if (segundos > peor) {
            peor = segundos;
            peorNombre = p.nombre;
        }
    }
    state.counters["peor_us"] = peor * 1e6;
    state.SetLabel("slowest: " + peorNombre);
}

void BM_ConsultaCalcular(benchmark::State& state) {
    prueba::Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    std::vector<Paso> pasos;
    int pais = 0;
    for (const QString& fecha : prueba::FechasEscritas())
        for (const QString& huso : prueba::HusosEscritos()) {
            const int indice = pais++ % 23 - 1;
            pasos.push_back({fecha.left(20).toStdString() + " | " + huso.left(10).toStdString(),
                             [=] {
                                 prueba::ElegirPais(f->Controles().selectorPais, indice);
                                 f->Controles().cajaFecha->setText(fecha);
                                 f->Controles().cajaHuso->setText(huso);
                             },
                             [=] { prueba::Clic(f->Controles().botonCalcular.zona); }});
        }
    Medir(state, pasos);
    f->close();
}

void BM_ConsultaPais(benchmark::State& state) {
    prueba::Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    std::vector<Paso> pasos;
    for (int i = 0; i < f->Controles().selectorPais->count(); ++i)
        pasos.push_back({f->Controles().selectorPais->itemText(i).toStdString(), [] {},
                         [=] { prueba::ElegirPais(f->Controles().selectorPais, i); }});
    Medir(state, pasos);
    f->close();
}

// The main window answers a pick or a typed offset on its next tick: the
// pick (which saves the country) and that tick are timed together.
void BM_PrincipalPais(benchmark::State& state) {
    prueba::Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    std::vector<Paso> pasos;
    for (int i = 0; i < f->Controles().selectorPais->count(); ++i)
        pasos.push_back({f->Controles().selectorPais->itemText(i).toStdString(), [] {},
                         [&e, f, i] {
                             prueba::ElegirPais(f->Controles().selectorPais, i);
                             e.reloj.Avanzar(std::chrono::seconds{1});
                             f->Refrescar();
                         }});
    Medir(state, pasos);
    f->close();
}

void BM_PrincipalHuso(benchmark::State& state) {
    prueba::Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    std::vector<Paso> pasos;
    for (const QString& huso : prueba::HusosEscritos())
        pasos.push_back({huso.left(10).toStdString(), [=] { f->Controles().cajaHuso->setText(huso); },
                         [&e, f] {
                             e.reloj.Avanzar(std::chrono::seconds{1});
                             f->Refrescar();
                         }});
    Medir(state, pasos);
    f->close();
}

void BM_PrincipalCasilla(benchmark::State& state) {
    prueba::Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    Medir(state, {{"casillaInicio", [] {}, [f] { f->Controles().casillaInicio->click(); }}});
    f->close();
}

}  // namespace
}  // namespace selvora

namespace selvora {

void RegistrarEntradas() {
    using Medida = void (*)(benchmark::State&);
    const std::pair<const char*, Medida> medidas[] = {
        {"VentanaConsulta/Calcular", BM_ConsultaCalcular},
        {"VentanaConsulta/Pais", BM_ConsultaPais},
        {"VentanaPrincipal/Pais", BM_PrincipalPais},
        {"VentanaPrincipal/Huso", BM_PrincipalHuso},
        {"VentanaPrincipal/casillaInicio", BM_PrincipalCasilla}};
    for (const auto& [nombre, medida] : medidas)
        benchmark::RegisterBenchmark(nombre, medida)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace selvora
