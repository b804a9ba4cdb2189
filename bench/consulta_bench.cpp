// How long one click on "Calcular" of the date query window takes, from the
// mouse release to the repainted window, for the inputs it refuses and for
// the hardest it accepts. Each click starts from a different result on the
// screen, so the labels and the picture really change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/ventanas_bench.h"
#include "entorno.h"
#include "ui/ventana_consulta.h"

namespace selvora {
namespace {

struct Caso {
    std::string nombre;
    QString fecha, huso;
};

std::vector<Caso> Casos() {
    return {
        {"bueno 1/1/2004 -3", "1/1/2004", "-3"},
        {"bueno 1/1/101 -32768", "1/1/101", "-32768"},
        {"bueno 1/1/101 32767", "1/1/101", "32767"},
        {"bueno 31/12/9998 32767", "31/12/9998", "32767"},
        {"bueno 31/12/9998 -6", "31/12/9998", "-6"},
        {"bueno 100 caracteres", "1/3/" + QString(92, '0') + "2004", "-3"},
        {"fuera 1/1/9998 -32768", "1/1/9998", "-32768"},
        {"vacia", "", "-3"},
        {"espacios", "   ", "-3"},
        {"31/2/2004", "31/2/2004", "-3"},
        {"0/0/0", "0/0/0", "-3"},
        {"1/1/99999", "1/1/99999", "-3"},
        {"abc", "abc", "-3"},
        {"1/1/100", "1/1/100", "-3"},
        {"-5", "-5", "-3"},
        {"huso +", "1/1/2004", "+"},
        {"huso 99999", "1/1/2004", "99999"},
        {"huso vacio", "1/1/2004", ""},
        {"10000 caracteres", QString(10000, '7'), "-3"},
        {"NUL", QString("1/1/2004") + QChar(0), "-3"},
        {"emoji", QString::fromUtf8("1/1/2004 \xF0\x9F\x8C\x95"), "-3"},
    };
}

void Clic(QWidget* w) {
    const QPoint centro = w->rect().center();
    prueba::Raton(w, QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
    prueba::Raton(w, QEvent::MouseButtonRelease, centro, Qt::LeftButton, Qt::NoButton);
}

void Escribir(VentanaConsulta* f, const QString& fecha, const QString& huso) {
    f->Controles().cajaFecha->setText(fecha);
    f->Controles().cajaHuso->setText(huso);
    QApplication::processEvents();
}

void Pulsar(VentanaConsulta* f) {
    Clic(f->Controles().botonCalcular.zona);
    QApplication::processEvents();  // the repaint belongs to the answer
}

void BM_Calcular(benchmark::State& state, const Caso& caso) {
    prueba::Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    QApplication::processEvents();
    bool par = false;
    double peor = 0;
    for (auto _ : state) {
        // Typing is not part of the click: only the click and its repaint count.
        par = !par;
        Escribir(f, par ? "15/6/1990" : "20/11/2031", "-3");
        Pulsar(f);
        Escribir(f, caso.fecha, caso.huso);
        const auto inicio = std::chrono::steady_clock::now();
        Pulsar(f);
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        state.SetIterationTime(segundos);
        peor = std::max(peor, segundos);
    }
    // The slowest single click, beside the mean.
    state.counters["peor_us"] = peor * 1e6;
    f->close();
}

}  // namespace
}  // namespace selvora

namespace selvora {

void RegistrarConsulta() {
    static const std::vector<Caso> casos = Casos();
    for (const Caso& c : casos)
        benchmark::RegisterBenchmark(("Calcular/" + c.nombre).c_str(), BM_Calcular, c)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace selvora
