// The phase notices in the running program: when the alarm is aimed, what
// the notification says and carries, once only across a restart, late after
// a sleep, from both menus, after a change of country, and what a click on
// one brings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "entorno.h"
#include "entradas.h"
#include "ui/anfitrion_bandeja.h"
#include "ui/avisos_de_fase.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using namespace std::chrono;
using prueba::Entorno;
using prueba::Momento;
using NoticiaMostrada = NotificacionesDoble::Mostrada;

using prueba::kEspana;

// The full moon of 13/1/2025 22:29 UT, which the tables show at 0hs 29min
// the next day in España (fixed +2).
const sys_seconds kLlena = sys_days{2025y / 1 / 13} + 22h + 29min;
const std::string kCuerpoEspana = "14/1/2025 0hs 29min (Espa\u00f1a, GMT +2)";

// The clock at `momento` in universal time.
void Fijar(Entorno& e, sys_seconds momento) {
    e.reloj.desfase = 0s;
    e.reloj.Fijar(local_seconds{momento.time_since_epoch()});
}

void ConAvisos(Entorno& e, const std::string& avisos) {
    e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\n[Avisos]\r\n" + avisos);
}

TEST(AvisosDeFase, EachPhaseOnceAtTheMinuteTheTableShows) {
    Entorno e;
    ConAvisos(e, "AlLlegar=1\r\n");
    AvisosDeFase& avisos = e.ventanas.avisos();
    Fijar(e, kLlena - 10h);
    avisos.Revisar();
    EXPECT_TRUE(e.notificaciones.mostradas.empty());
    EXPECT_EQ(avisos.Proxima(), kLlena);

    Fijar(e, kLlena);
    avisos.Revisar();
    ASSERT_EQ(e.notificaciones.mostradas.size(), 1u);
    EXPECT_EQ(e.notificaciones.mostradas[0], (NoticiaMostrada{"Luna Llena", kCuerpoEspana, QSize(96, 96)}));
    EXPECT_EQ(e.notificaciones.imagenes[0].pixelColor(48, 48).alpha(), 255) << "the Moon's picture";
    // Aimed at the next phase: the last quarter of 21/1/2025.
    ASSERT_TRUE(avisos.Proxima());
    EXPECT_GT(*avisos.Proxima(), kLlena + days{7});
    EXPECT_LT(*avisos.Proxima(), kLlena + days{8});

    // Woken again in the same minute, and started again: not a second time.
    avisos.Revisar();
    AvisosDeFase otraVez(nullptr, e.servicios);
    otraVez.Revisar();
    EXPECT_EQ(e.notificaciones.mostradas.size(), 1u);
    EXPECT_EQ(otraVez.Proxima(), avisos.Proxima());
}

// Started or woken at a moment near the phase, with both choices on.
TEST(AvisosDeFase, WhatAStartOrAWakeGives) {
    const struct {
        const char* caso;
        sys_seconds ahora;
        std::vector<std::string> resumenes;
        std::optional<sys_seconds> proxima;
    } casos[] = {
        {"a second before the day before", kLlena - 24h - 1s, {}, kLlena - 24h},
        {"the day before", kLlena - 24h, {"Ma\u00f1ana: Luna Llena a las 0hs 29min"}, kLlena},
        {"asleep over the day before, 4 hours",
         kLlena - 20h,
         {"Ma\u00f1ana: Luna Llena a las 0hs 29min"},
         kLlena},
        {"asleep over the day before, 19 hours", kLlena - 5h, {}, kLlena},
        {"asleep over the phase, 3 hours", kLlena + 3h, {"Fue Luna Llena a las 0hs 29min"}, std::nullopt},
        {"asleep over the phase, 13 hours", kLlena + 13h, {}, std::nullopt},
    };
    for (const auto& c : casos) {
        Entorno e;
        ConAvisos(e, "AlLlegar=1\r\nDiaAntes=1\r\n");
        Fijar(e, c.ahora);
        e.ventanas.avisos().Revisar();
        std::vector<std::string> resumenes;
        for (const NoticiaMostrada& m : e.notificaciones.mostradas) {
            resumenes.push_back(m.titulo);
            EXPECT_EQ(m.texto, kCuerpoEspana) << c.caso;
        }
        EXPECT_EQ(resumenes, c.resumenes) << c.caso;
        // Past the full moon the next notice is the last quarter's day before.
        const sys_seconds proxima = e.ventanas.avisos().Proxima().value_or(sys_seconds{});
        if (c.proxima)
            EXPECT_EQ(proxima, *c.proxima) << c.caso;
        else
            EXPECT_GT(proxima, kLlena + days{6}) << c.caso;
    }
}

// Both choices are off until ticked, in the tray icon's menu or the main
// window's: with none ticked the alarm is not aimed at all.
TEST(AvisosDeFase, TheMenusTurnThemOnAndOff) {
    Entorno e;
    e.Ajustes(std::string("[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=") + kEspana + "\r\n");
    Fijar(e, kLlena - 30h);
    e.ventanas.avisos().Revisar();
    EXPECT_EQ(e.ventanas.avisos().Proxima(), std::nullopt);

    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(e.bandeja.opciones.size(), 3u);
    EXPECT_EQ(e.bandeja.opciones[1].texto, "Avisar al llegar cada fase");
    EXPECT_EQ(e.bandeja.opciones[2].texto, "Avisar tambi\u00e9n el d\u00eda antes");
    EXPECT_FALSE(e.bandeja.opciones[1].marcada);
    EXPECT_FALSE(e.bandeja.opciones[2].marcada);

    emit e.bandeja.OpcionCambiada(2, true);
    EXPECT_TRUE(e.servicios.ajustes.Leer(kAjusteAvisarDiaAntes));
    EXPECT_TRUE(e.bandeja.opciones[2].marcada);
    EXPECT_EQ(e.ventanas.avisos().Proxima(), kLlena - 24h);
    emit e.bandeja.OpcionCambiada(1, true);
    emit e.bandeja.OpcionCambiada(2, false);
    EXPECT_EQ(e.ventanas.avisos().Proxima(), kLlena);

    // The main window's menu holds the same items, ticked as saved; unticking
    // the last one there leaves nothing to aim at.
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    QStringList textos, marcadas;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            textos << a->text();
            if (a->isCheckable() && a->isChecked()) marcadas << a->text();
        }
        menu->actions().value(1)->trigger();
        menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Keyboard, QPoint(10, 200), f->mapToGlobal(QPoint(10, 200)));
    QApplication::sendEvent(f, &clic);
    EXPECT_EQ(textos, (QStringList{"Hora oficial del pa\u00eds (con horario de verano)",
                                   "Avisar al llegar cada fase", "Avisar tambi\u00e9n el d\u00eda antes", "",
                                   "La Luna hoy"}));
    EXPECT_EQ(marcadas, QStringList{"Avisar al llegar cada fase"});
    EXPECT_FALSE(e.servicios.ajustes.Leer(kAjusteAvisarAlLlegar));
    EXPECT_FALSE(e.bandeja.opciones[1].marcada) << "the tray's menu follows";
    EXPECT_EQ(e.ventanas.avisos().Proxima(), std::nullopt);
}

// A country chosen in the main window is the one the next notice names, at
// its own offset; the southern sky's picture comes with it.
TEST(AvisosDeFase, TheCountryChosenIsTheOneTheNoticeNames) {
    Entorno e;
    ConAvisos(e, "AlLlegar=1\r\n");
    Fijar(e, kLlena - 1h);
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    prueba::ElegirPais(f->Controles().selectorPais, f->Controles().selectorPais->findText("Argentina"));
    Fijar(e, kLlena);
    e.ventanas.avisos().Revisar();
    ASSERT_EQ(e.notificaciones.mostradas.size(), 1u);
    EXPECT_EQ(e.notificaciones.mostradas[0].texto, "13/1/2025 19hs 29min (Argentina, GMT -3)");
}

// A click on the notification brings the main window, loaded again when the
// program waits in the tray.
TEST(AvisosDeFase, AClickOnOneBringsTheMainWindow) {
    Entorno e;
    e.Ajustes("[Inicio]\r\nActivado=1\r\n");
    ASSERT_NE(e.ventanas.CargarAnfitrion(), nullptr);
    ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    emit e.notificaciones.Activada(QString());
    VentanaPrincipal* f = e.ventanas.Cargada<VentanaPrincipal>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
}

}  // namespace
}  // namespace selvora
