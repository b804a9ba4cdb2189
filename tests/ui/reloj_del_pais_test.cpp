// The phases at the chosen country's real clock, in every window: the
// choice on and off, across a change of summer time, typed over, from the
// menus, found on a first start, and without a time-zone database.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "calc/phases/tabla_fases.h"
#include "entorno.h"
#include "entradas.h"
#include "pantalla.h"
#include "picture/control_luna.h"
#include "services/timezones/eleccion_horaria.h"
#include "ui/anfitrion_bandeja.h"
#include "ui/huso_del_panel.h"
#include "ui/twips.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using namespace std::chrono;
using prueba::ComoSeMuestra;
using prueba::Entorno;
using prueba::Momento;
using prueba::Mostrada;
using prueba::Procesar;

using prueba::kEspana;

// The full moon of 13/1/2025 22:29 UT: 23:29 on Madrid's winter clock (+1),
// the next day at the table's fixed +2.
constexpr const char* kLlenaReal = "13/1/2025";
constexpr const char* kLlenaFija = "14/1/2025";

// The row of the full moon in a window's table: "13/1/2025 23hs 29min".
template <class V>
std::string Llena(const V& f) {
    for (const TextosColumna& fila : Mostrada(f))
        if (fila.nombre == "Llena") return fila.fecha + " " + fila.hora;
    return {};
}

std::shared_ptr<const ZonaHoraria> Madrid() {
    return ZonasDelSistema().Abrir("Europe/Madrid");
}

// In Madrid, on the day of that full moon, at noon (winter: +1).
void EnMadridElDiaDeLaLlena(Entorno& e) {
    e.reloj.desfase = hours(1);
    e.reloj.Fijar(Momento(2025, 1, 13, 12, 0, 0));
}

// The main window with and without the real clock: the box, what its
// tool-tip says, the table, and that the table is the real clock's.
TEST(RelojDelPais, TheMainWindowAtTheCountrysClockOrAtTheTablesOffset) {
    const struct {
        const char* ajuste;  // the line of "Ajuste-Horario" besides Pais
        const char* caja;
        QString consejo;
        std::string llena;
    } casos[] = {
        {"HoraOficial=1\r\n", "+1", ConsejoHusoOficial("Espa\u00f1a", 3600), "13/1/2025 23hs 29min"},
        {"HoraOficial=0\r\n", "+2", ConsejoHusoFijo(), "14/1/2025 0hs 29min"},
        {"", "+2", ConsejoHusoFijo(), "14/1/2025 0hs 29min"},  // a file from before the choice
    };
    for (const auto& c : casos) {
        Entorno e;
        EnMadridElDiaDeLaLlena(e);
        e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\n" + c.ajuste);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        EXPECT_EQ(f->Controles().cajaHuso->text(), c.caja) << c.ajuste;
        EXPECT_EQ(f->Controles().cajaHuso->toolTip(), c.consejo) << c.ajuste;
        EXPECT_EQ(f->Controles().cajaHuso->accessibleDescription(), c.consejo) << c.ajuste;
        EXPECT_EQ(Llena(*f), c.llena) << c.ajuste;
        const Huso huso = *c.ajuste == 'H' && c.ajuste[12] == '1' ? Huso(Madrid()) : Huso(2);
        EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(f->FechaHoy(), huso))) << c.ajuste;
    }
}

// Summer time begins at 1:00 UT on 29/3/2026: the box follows within the
// second, the table stays the zone's, and nothing is saved.
TEST(RelojDelPais, TheBoxFollowsTheClockWhenSummerTimeBegins) {
    Entorno e;
    e.reloj.desfase = hours(1);
    e.reloj.Fijar(Momento(2026, 3, 29, 1, 59, 59));  // 0:59:59 UT
    e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\nHoraOficial=1\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    EXPECT_EQ(f->Controles().cajaHuso->text(), "+1");
    const std::string antes = e.LeerAjustes();
    const prueba::TablaMostrada tabla = Mostrada(*f);
    e.reloj.desfase = hours(2);
    e.reloj.Fijar(Momento(2026, 3, 29, 3, 0, 1));  // 1:00:01 UT
    f->Refrescar();
    EXPECT_EQ(f->Controles().cajaHuso->text(), "+2");
    EXPECT_EQ(f->Controles().cajaHuso->toolTip(), ConsejoHusoOficial("Espa\u00f1a", 7200));
    EXPECT_TRUE(f->EnHoraOficial());
    EXPECT_EQ(Mostrada(*f), tabla);
    EXPECT_EQ(e.LeerAjustes(), antes);
}

// A number typed over the zone's offset is that fixed offset, as always;
// choosing the country again brings its clock back.
TEST(RelojDelPais, ATypedOffsetIsFixedUntilTheCountryIsChosenAgain) {
    Entorno e;
    EnMadridElDiaDeLaLlena(e);
    e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\nHoraOficial=1\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    f->Controles().cajaHuso->setText("+2");
    f->Refrescar();
    EXPECT_FALSE(f->EnHoraOficial());
    EXPECT_EQ(f->Controles().cajaHuso->toolTip(), ConsejoHusoFijo());
    EXPECT_EQ(Llena(*f), "14/1/2025 0hs 29min");
    prueba::ElegirPais(f->Controles().selectorPais, f->Controles().selectorPais->currentIndex());
    EXPECT_TRUE(f->EnHoraOficial());
    EXPECT_EQ(f->Controles().cajaHuso->text(), "+1");
    EXPECT_EQ(Llena(*f), "13/1/2025 23hs 29min");
}

// The right button on the bare surface opens the menu of choices; its item
// is ticked as saved, and choosing it saves and applies the other clock.
TEST(RelojDelPais, TheContextMenuTurnsTheRealClockOnAndOff) {
    Entorno e;
    EnMadridElDiaDeLaLlena(e);
    e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    for (const bool marcada : {true, false}) {
        QStringList textos;
        bool estaba = !marcada;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions()) textos << a->text();
            QAction* item = menu->actions().value(0);
            ASSERT_TRUE(item && item->isCheckable());
            estaba = item->isChecked();
            item->trigger();
            menu->close();
        });
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(10, 200), f->mapToGlobal(QPoint(10, 200)));
        QApplication::sendEvent(f, &clic);
        EXPECT_EQ(textos.value(0), "Hora oficial del pa\u00eds (con horario de verano)");
        EXPECT_EQ(estaba, !marcada);
        EXPECT_EQ(Ajustes(e.Ruta("luna.cfg")).Guardado(kAjusteHoraOficial), marcada);
        EXPECT_EQ(f->EnHoraOficial(), marcada);
        EXPECT_EQ(Llena(*f), marcada ? "13/1/2025 23hs 29min" : "14/1/2025 0hs 29min");
    }
}

// The menu of choices opens wherever the main window is right-clicked, not
// only on the bare parchment; over the offset box it comes below the box's
// own edit menu.
TEST(RelojDelPais, TheMenuOpensOverEveryPartOfTheMainWindow) {
    Entorno e;
    EnMadridElDiaDeLaLlena(e);
    e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    const struct {
        const char* parte;
        QWidget* control;
    } partes[] = {
        {"la l\u00ednea de la fecha", f->Controles().lineaFecha},
        {"el panel de la tabla", f->childAt(Px(300), Px(900))},
        {"una fase", f->Controles().columnaFase[0]},
        {"una fecha", f->Controles().columnaFecha[2]},
        {"una hora", f->Controles().columnaHora[3]},
        {"la Luna", f->Controles().lunaNorte->isVisible() ? static_cast<QWidget*>(f->Controles().lunaNorte) : f->Controles().lunaSur},
        {"la casilla", f->Controles().casillaInicio},
        {"un bot\u00f3n", f->Controles().botonCalcular.zona},
        {"el cierre", f->Controles().botonCerrar.zona},
        {"la lista de pa\u00edses", f->Controles().selectorPais},
        {"la caja del huso", f->Controles().cajaHuso},
    };
    for (const auto& p : partes) {
        ASSERT_NE(p.control, nullptr) << p.parte;
        QStringList textos;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << p.parte;
            for (QAction* a : menu->actions()) textos << a->text();
            menu->close();
        });
        const QPoint punto = p.control->rect().center();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, p.control->mapToGlobal(punto));
        QApplication::sendEvent(p.control, &clic);
        EXPECT_TRUE(textos.contains("Avisar al llegar cada fase")) << p.parte;
        // Over the box, its edit items (undo, cut, copy, paste...) come first.
        const qsizetype primera = textos.indexOf("Hora oficial del pa\u00eds (con horario de verano)");
        if (p.control == f->Controles().cajaHuso) {
            EXPECT_GT(primera, 0) << p.parte;
        } else {
            EXPECT_EQ(primera, 0) << p.parte;
        }
    }
}

// The first start, with no settings: the real clock, saved as a choice,
// with the country of the computer's zone when it keeps one's clock.
TEST(RelojDelPais, TheFirstStartIsOnTheRealClock) {
    const struct {
        const char* sistema;
        QString pais, caja;
        bool paisGuardado;
    } casos[] = {
        {"Europe/Madrid", "Espa\u00f1a", "+1", true},
        {"Africa/Ceuta", "Espa\u00f1a", "+1", true},
        {"Atlantic/Canary", "", "-3", false},
        {"Etc/UTC", "", "-3", false},
        {"", "", "-3", false},
    };
    for (const auto& c : casos) {
        Entorno e;
        EnMadridElDiaDeLaLlena(e);
        e.zonas.sistema = c.sistema;
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        EXPECT_EQ(f->Controles().selectorPais->currentText(), c.pais) << c.sistema;
        EXPECT_EQ(f->Controles().cajaHuso->text(), c.caja) << c.sistema;
        const Ajustes ajustes(e.Ruta("luna.cfg"));
        EXPECT_EQ(ajustes.Guardado(kAjusteHoraOficial), true) << c.sistema;
        EXPECT_EQ(ajustes.Guardado(kAjustePais).has_value(), c.paisGuardado) << c.sistema;
    }
}

// A new installation on a computer whose zone is none of the countries':
// a country picked by hand shows at that country's own clock, not at the
// table's offset. The first quarter of 16/12/2026 23:44 in Mexico City
// (5:44 UT on the 17th) is the next day at the table's -5.
TEST(RelojDelPais, ACountryPickedOnANewInstallationShowsAtItsOwnClock) {
    Entorno e;
    e.zonas.sistema = "Etc/UTC";
    e.reloj.Fijar(Momento(2026, 12, 14, 12, 0, 0));
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    prueba::ElegirPais(f->Controles().selectorPais, f->Controles().selectorPais->findText("M\u00e9xico D.F."));
    EXPECT_TRUE(f->EnHoraOficial());
    EXPECT_EQ(f->Controles().cajaHuso->text(), "-6");
    const Huso mexico(ZonasDelSistema().Abrir("America/Mexico_City"));
    EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(f->FechaHoy(), mexico)));
    bool cuarto = false;
    for (const TextosColumna& fila : Mostrada(*f))
        if (fila.nombre == "Creciente") cuarto = fila.fecha + " " + fila.hora == "16/12/2026 23hs 44min";
    EXPECT_TRUE(cuarto);
    const Ajustes ajustes(e.Ruta("luna.cfg"));
    EXPECT_EQ(ajustes.Guardado(kAjustePais), "Mexico D.F.");
    EXPECT_EQ(ajustes.Guardado(kAjusteHoraOficial), true);
}

// Without a time-zone database the choice stays saved and the table's
// fixed offset stands in for the clock.
TEST(RelojDelPais, WithoutADatabaseTheFixedOffsetStandsIn) {
    Entorno e;
    EnMadridElDiaDeLaLlena(e);
    e.zonas.sinBase = true;
    e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\nHoraOficial=1\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    EXPECT_EQ(f->Controles().cajaHuso->text(), "+2");
    EXPECT_EQ(Llena(*f), "14/1/2025 0hs 29min");
    EXPECT_EQ(Ajustes(e.Ruta("luna.cfg")).Guardado(kAjusteHoraOficial), true);
}

// The date window: the phases on or after the typed date by the country's
// own clock. On 14/1/2025 the full moon has passed in Madrid, not at +2.
TEST(RelojDelPais, TheDateWindowTakesTheTypedDateOnTheCountrysClock) {
    for (const bool real : {true, false}) {
        Entorno e;
        EnMadridElDiaDeLaLlena(e);
        e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana +
                  "\r\nHoraOficial=" + (real ? "1" : "0") + "\r\n");
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        EXPECT_EQ(f->Controles().cajaHuso->text(), real ? "+1" : "+2");
        for (const char* fecha : {kLlenaReal, kLlenaFija}) {
            f->Controles().cajaFecha->setText(fecha);
            prueba::Clic(f->Controles().botonCalcular.zona);
            const Huso huso = real ? Huso(Madrid()) : Huso(2);
            EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(*LeerFecha(fecha), huso))) << fecha;
        }
        // The last query, 14/1/2025: the full moon of that night, or the next month's.
        EXPECT_EQ(Llena(*f), real ? "12/2/2025 14hs 55min" : "14/1/2025 0hs 29min");
    }
}

// In winter the box shows Madrid's +1; the phases of a July date are at
// summer's +2, and the date window's line says so. The fixed offset and the
// phases of a winter date need no word.
TEST(RelojDelPais, TheDateWindowSaysTheOffsetOfPhasesOfAnotherSeason) {
    const struct {
        const char* hora;
        const char* fecha;
        QString linea;  // empty: the line stays hidden
    } casos[] = {
        {"1", "1/7/2027", "Hora de Espa\u00f1a en esas fechas: GMT +2"},
        {"1", "10/3/2027", "Hora de Espa\u00f1a en esas fechas: GMT +1 y +2"},
        {"1", "1/12/2027", ""},
        {"0", "1/7/2027", ""},
    };
    for (const auto& c : casos) {
        Entorno e;
        EnMadridElDiaDeLaLlena(e);
        e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + kEspana + "\r\nHoraOficial=" + c.hora + "\r\n");
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        f->Controles().cajaFecha->setText(c.fecha);
        prueba::Clic(f->Controles().botonCalcular.zona);
        EXPECT_EQ(f->Controles().lineaAviso->isVisibleTo(f), !c.linea.isEmpty()) << c.fecha;
        if (!c.linea.isEmpty()) {
            EXPECT_EQ(f->Controles().lineaAviso->text(), c.linea) << c.fecha;
        }
    }
}

// The tray's tool-tip names the phase's date on the country's clock, and
// the icon's menu holds the same choice, which takes effect at once.
TEST(RelojDelPais, TheTraysToolTipAndMenuFollowTheChoice) {
    Entorno e;
    EnMadridElDiaDeLaLlena(e);
    e.Ajustes(std::string("[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=") + kEspana +
              "\r\nHoraOficial=1\r\n");
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    EXPECT_EQ(e.bandeja.consejo, "13/1/2025 23hs 29min  Luna Llena");
    ASSERT_FALSE(e.bandeja.opciones.empty());
    EXPECT_EQ(e.bandeja.opciones[0].texto, "Hora oficial del pa\u00eds (con horario de verano)");
    EXPECT_TRUE(e.bandeja.opciones[0].marcada);

    emit e.bandeja.OpcionCambiada(0, false);
    EXPECT_EQ(e.bandeja.consejo, "14/1/2025 0hs 29min  Luna Llena");
    EXPECT_FALSE(e.bandeja.opciones[0].marcada);
    EXPECT_EQ(Ajustes(e.Ruta("luna.cfg")).Guardado(kAjusteHoraOficial), false);
}

}  // namespace
}  // namespace selvora
