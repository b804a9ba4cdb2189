// Everything a person can type or pick, fed through the real windows: each
// click either shows exactly what the calculation gives for what was typed or
// leaves the screen as it was, and no input closes a window or the program.
#include <gtest/gtest.h>
#include <QSignalSpy>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/phases/tabla_fases.h"
#include "calc/program/fecha_consulta.h"
#include "calc/program/paises.h"
#include "calc/program/textos.h"
#include "entorno.h"
#include "entradas.h"
#include "pantalla.h"
#include "picture/control_luna.h"
#include "services/autostart/inicio_automatico.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::ComoSeMuestra;
using prueba::Entorno;
using prueba::Leer;
using prueba::Mostrada;
using prueba::Pantalla;
using prueba::TablaMostrada;

bool Completa(const TablaFases& tabla) {
    for (const ColumnaFase& c : tabla)
        if (!c.local) return false;
    return true;
}

// One click of "Calcular" after the person picked `pais` and typed `fecha`
// and, unless it is null, `huso` (otherwise the country's offset stays).
// How the clicks were answered, so the table is seen to reach every answer.
struct Respuestas {
    int tablas = 0, avisos = 0;
};

void Consultar(Entorno& e, VentanaConsulta* f, int pais, const QString& fecha, const QString* huso,
               Respuestas& r) {
    prueba::ElegirPais(f->Controles().selectorPais, pais);
    f->Controles().cajaFecha->setText(fecha);
    if (huso) f->Controles().cajaHuso->setText(*huso);
    const std::string escrita = f->Controles().cajaFecha->text().toStdString();
    const std::string husoEscrito = f->Controles().cajaHuso->text().toStdString();
    const std::string caso = "pais " + std::to_string(pais) + " fecha '" + escrita.substr(0, 40) +
                             "' huso '" + husoEscrito.substr(0, 20) + "'";
    const Pantalla antes = Leer(*f);

    prueba::Clic(f->Controles().botonCalcular.zona);

    ASSERT_EQ(e.ventanas.Cargada<VentanaConsulta>(), f) << caso;
    ASSERT_TRUE(f->isVisible()) << caso;
    const std::optional<Fecha> leida = LeerFechaConsulta(escrita);
    const std::optional<int16_t> h = LeerHuso(husoEscrito);
    const TablaFases tabla = leida && h ? CalcularTablaFases(*leida, *h) : TablaFases{};
    if (leida && h && Completa(tabla)) {
        ++r.tablas;
        EXPECT_FALSE(f->Controles().lineaAviso->isVisible()) << caso;
        EXPECT_EQ(Mostrada(*f), ComoSeMuestra(tabla)) << caso;
        EXPECT_EQ(f->Controles().fechaConsultada->text(), f->Controles().cajaFecha->text().trimmed()) << caso;
        ControlLuna* visible = f->HemisferioActual() == Hemisferio::kSur ? f->Controles().lunaSur : f->Controles().lunaNorte;
        EXPECT_TRUE(visible->isVisible()) << caso;
    } else {
        ++r.avisos;
        EXPECT_TRUE(f->Controles().lineaAviso->isVisible()) << caso;
        EXPECT_EQ(Leer(*f), antes) << caso;
    }
}

TEST(Entradas, EveryDateOffsetAndCountryThroughTheDateQueryWindow) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    const std::string ajustes = e.LeerAjustes();
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    const std::vector<QString> fechas = prueba::FechasEscritas();
    const std::vector<QString> husos = prueba::HusosEscritos();
    const int paises = f->Controles().selectorPais->count();
    ASSERT_EQ(paises, static_cast<int>(kPaises.size()));

    // Every date with every offset, the country going round the list (and
    // none), then every date with each country's own offset.
    Respuestas r;
    int vuelta = 0;
    for (const QString& fecha : fechas)
        for (const QString& huso : husos) Consultar(e, f, vuelta++ % (paises + 1) - 1, fecha, &huso, r);
    for (int pais = 0; pais < paises; ++pais)
        for (const QString& fecha : fechas) Consultar(e, f, pais, fecha, nullptr, r);
    std::printf("%d tables, %d warnings\n", r.tablas, r.avisos);
    EXPECT_GT(r.tablas, 0);
    EXPECT_GT(r.avisos, 0);

    EXPECT_EQ(fin.count(), 0);
    EXPECT_EQ(e.LeerAjustes(), ajustes);  // a country picked here is never saved
}

TEST(Entradas, EveryCountryOffsetAndTickThroughTheMainWindow) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nHoraOficial=0\r\n");  // the countries at the table's offsets
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    const int paises = f->Controles().selectorPais->count();
    ASSERT_EQ(paises, static_cast<int>(kPaises.size()));
    for (int pais = 0; pais < paises; ++pais) {
        prueba::ElegirPais(f->Controles().selectorPais, pais);
        EXPECT_EQ(e.servicios.ajustes.Leer(kAjustePais), kPaises[static_cast<size_t>(pais)].nombre);
        for (const QString& huso : prueba::HusosEscritos()) {
            const int16_t previo = f->HusoActual().Horas();
            f->Controles().cajaHuso->setText(huso);
            e.reloj.Avanzar(std::chrono::seconds{1});
            f->Refrescar();
            const int16_t esperado = LeerHuso(huso.toStdString()).value_or(previo);
            EXPECT_EQ(f->HusoActual(), esperado) << huso.toStdString();
            EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(f->FechaHoy(), esperado)))
                << huso.toStdString();
        }
        f->Controles().casillaInicio->click();
        EXPECT_EQ(e.inicio.programa.has_value(), f->Controles().casillaInicio->isChecked());
        ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
    }
    EXPECT_EQ(fin.count(), 0);
}

}  // namespace
}  // namespace selvora
