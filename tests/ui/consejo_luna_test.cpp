// The Moon picture's tool-tip and description in both windows: the lit share
// and the age of the instant the picture stands for. The date window's is its
// date's local noon, the main window's the moment it is asked for.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include <chrono>
#include <string>

#include "calc/moon/luz_y_edad.h"
#include "calc/phases/huso.h"
#include "entorno.h"
#include "picture/control_luna.h"
#include "ui/accesibilidad.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using namespace std::chrono;
using prueba::Entorno;
using prueba::Momento;

std::string Consejo(sys_seconds universal) {
    return ConsejoLuna(JulianoDeInstante(universal));
}

std::string Descripcion(sys_seconds universal) {
    return DescripcionLuna(JulianoDeInstante(universal));
}

// The tool-tip `luna` shows when the pointer rests on it.
std::string ConsejoAlPasar(QWidget* luna) {
    const QPoint centro = luna->rect().center();
    QHelpEvent pedido(QEvent::ToolTip, centro, luna->mapToGlobal(centro));
    QApplication::sendEvent(luna, &pedido);
    const std::string texto = QToolTip::text().toStdString();
    QToolTip::hideText();
    return texto;
}

ControlLuna* Visible(ControlLuna* sur, ControlLuna* norte) {
    return sur->isVisible() ? sur : norte;
}

// Noon at the window's offset, not at Greenwich: hours apart, so the age's
// hours differ; a country at its real clock takes the offset its zone has at
// that noon, not the table's.
TEST(ConsejoLuna, TheDateWindowDescribesItsDatesLocalNoon) {
    const struct {
        const char* ajustes;  // a country at its real clock, or
        const char* gmt;      // an offset typed in the box
        const char* fecha;
        sys_seconds mediodia, otro;  // the local noon in universal time, and a noon the numbers must not be
    } casos[] = {
        {nullptr, "+9", "1/1/2004", sys_days{2004y / 1 / 1} + 3h, sys_days{2004y / 1 / 1} + 12h},
        {nullptr, "-12", "21/1/2004", sys_days{2004y / 1 / 22}, sys_days{2004y / 1 / 21} + 12h},
        // España's table offset is +2; in winter its clock is at +1.
        {"[Ajuste-Horario]\r\nPais=Espa\xf1"
         "a\r\nHoraOficial=1\r\n",
         nullptr, "15/1/2026", sys_days{2026y / 1 / 15} + 11h, sys_days{2026y / 1 / 15} + 10h},
        {"[Ajuste-Horario]\r\nPais=Espa\xf1"
         "a\r\nHoraOficial=1\r\n",
         nullptr, "15/7/2026", sys_days{2026y / 7 / 15} + 10h, sys_days{2026y / 7 / 15} + 11h},
    };
    for (const auto& c : casos) {
        Entorno e;
        if (c.ajustes) e.Ajustes(c.ajustes);
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        if (c.gmt) f->Controles().cajaHuso->setText(c.gmt);
        f->Controles().cajaFecha->setText(c.fecha);
        prueba::Clic(f->Controles().botonCalcular.zona);
        // Calculated: the date and the offset were read (the summer date's
        // line only says its phases are at +2).
        ASSERT_EQ(f->Controles().fechaConsultada->text(), c.fecha) << f->Controles().lineaAviso->text().toStdString();
        ControlLuna* luna = Visible(f->Controles().lunaSur, f->Controles().lunaNorte);
        ASSERT_NE(Consejo(c.mediodia), Consejo(c.otro)) << c.fecha << ": the case tells nothing apart";
        EXPECT_EQ(ConsejoAlPasar(luna), Consejo(c.mediodia)) << c.fecha;
        EXPECT_EQ(luna->accessibleDescription().toStdString(), Descripcion(c.mediodia)) << c.fecha;
        f->close();
    }
}

// A date the window cannot read leaves the last result's numbers with its picture.
TEST(ConsejoLuna, ARefusedDateKeepsTheLastNumbers) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    f->Controles().cajaHuso->setText("0");
    f->Controles().cajaFecha->setText("1/1/2004");
    prueba::Clic(f->Controles().botonCalcular.zona);
    f->Controles().cajaFecha->setText("32/1/2004");
    prueba::Clic(f->Controles().botonCalcular.zona);
    ASSERT_TRUE(f->Controles().lineaAviso->isVisible());
    EXPECT_EQ(ConsejoAlPasar(Visible(f->Controles().lunaSur, f->Controles().lunaNorte)), Consejo(sys_days{2004y / 1 / 1} + 12h));
}

// What a screen reader reads of the picture: its description, as the
// accessibility interface gives it.
std::string Leida(QWidget* luna) {
    return QAccessible::queryAccessibleInterface(luna)->text(QAccessible::Description).toStdString();
}

// The tool-tip and the description a screen reader hears are the Moon of the
// moment they are asked for, in universal time (the machine's clock is three
// hours behind it), not of the moment the date was last redrawn.
TEST(ConsejoLuna, TheMainWindowDescribesTheMoonNow) {
    InstalarAccesibilidad();
    Entorno e;
    e.reloj.desfase = -3h;
    e.reloj.Fijar(Momento(2004, 1, 1, 12, 0, 0));
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    ControlLuna* luna = Visible(f->Controles().lunaSur, f->Controles().lunaNorte);
    const sys_seconds abierta = sys_days{2004y / 1 / 1} + 15h;
    EXPECT_EQ(ConsejoAlPasar(luna), Consejo(abierta));
    EXPECT_EQ(Leida(luna), Descripcion(abierta));

    e.reloj.Avanzar(10h);  // 22:00, the same date
    f->Refrescar();
    EXPECT_EQ(ConsejoAlPasar(luna), Consejo(abierta + 10h));
    ASSERT_NE(Descripcion(abierta), Descripcion(abierta + 10h));
    EXPECT_EQ(Leida(luna), Descripcion(abierta + 10h));

    e.reloj.Avanzar(3h);  // 1:00 the next day
    f->Refrescar();
    EXPECT_EQ(Leida(luna), Descripcion(abierta + 13h));
    EXPECT_EQ(ConsejoAlPasar(luna), Consejo(abierta + 13h));
}

}  // namespace
}  // namespace selvora
