// The offset box of both windows as a person sees it: what is typed shows
// whole.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <string>
#include <utility>

#include "calc/program/avisos.h"
#include "entorno.h"
#include "ui/fuentes.h"
#include "ui/panel.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::Entorno;

// The first and the last column of `caja` where its white text is painted
// (white, or white blended into the blue ground; never the black or yellow
// edge); -1 when there is none.
std::pair<int, int> ColumnasDelTexto(QLineEdit* caja) {
    const QImage imagen = caja->grab().toImage();
    int primera = -1, ultima = -1;
    for (int x = 0; x < imagen.width(); ++x) {
        for (int y = 0; y < imagen.height(); ++y) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.red() > 64 && c.blue() > 200) {
                if (primera < 0) primera = x;
                ultima = x;
                break;
            }
        }
    }
    return {primera, ultima};
}

// A sign and two digits show whole in either window, in the box's own font,
// with the hint's thicker edge too; the wider box stays on its panel.
TEST(CajaHuso, ASignAndTwoDigitsShowWhole) {
    Entorno e;
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    VentanaConsulta* consulta = e.ventanas.Mostrar<VentanaConsulta>();
    for (QLineEdit* caja : {principal->Controles().cajaHuso, consulta->Controles().cajaHuso}) {
        const std::string ventana = caja->window()->metaObject()->className();
        EXPECT_EQ(caja->font(), Fuente("Verdana", 9, true)) << ventana;
        for (const bool ilegible : {false, true}) {
            for (const char* texto : {"+12", "-12", "+14", "-3", "+88", "-88"}) {
                const std::string caso = ventana + " \"" + texto + "\"" + (ilegible ? " with the hint" : "");
                caja->setText(texto);
                MarcarIlegible(caja, ilegible, "x");
                const auto [primera, ultima] = ColumnasDelTexto(caja);
                const int borde = ilegible ? 2 : 1;
                EXPECT_GE(primera, borde) << caso;
                EXPECT_LT(ultima, caja->width() - borde) << caso;
                // Scrolled or cut, the ink is narrower than the text's own.
                EXPECT_GE(ultima - primera + 1, caja->fontMetrics().tightBoundingRect(texto).width() - 1)
                    << caso;
            }
        }
        // The panel under the box's corner holds it whole.
        const QLabel* panel = nullptr;
        for (const QLabel* etiqueta : caja->window()->findChildren<QLabel*>())
            if (etiqueta->geometry().contains(caja->geometry().topLeft()) &&
                etiqueta->width() > caja->width() && (!panel || etiqueta->width() < panel->width()))
                panel = etiqueta;
        ASSERT_NE(panel, nullptr) << ventana;
        EXPECT_TRUE(panel->geometry().contains(caja->geometry())) << ventana;
    }
}

// Typing and pasting stop at a sign and two digits, which the box shows
// whole; what the program writes is not cut.
TEST(CajaHuso, TakesNoMoreThanItShowsAndSaysWhatItTakes) {
    Entorno e;
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    VentanaConsulta* consulta = e.ventanas.Mostrar<VentanaConsulta>();
    for (QLineEdit* caja : {principal->Controles().cajaHuso, consulta->Controles().cajaHuso}) {
        const std::string ventana = caja->window()->metaObject()->className();
        caja->clear();
        QTest::keyClicks(caja, "99999");
        EXPECT_EQ(caja->text(), "999") << ventana;
        caja->clear();
        QGuiApplication::clipboard()->setText("-1234");
        caja->paste();
        EXPECT_EQ(caja->text(), "") << ventana;
        caja->setText("-4:30");
        EXPECT_EQ(caja->text(), "-4:30") << ventana;
    }
    // What the box cannot read it says in its tool-tip and to a screen
    // reader, with its edge in yellow.
    principal->Controles().cajaHuso->clear();
    QTest::keyClicks(principal->Controles().cajaHuso, "-13");
    principal->Refrescar();
    EXPECT_TRUE(principal->Controles().cajaHuso->property("ilegible").toBool());
    EXPECT_EQ(principal->Controles().cajaHuso->accessibleDescription().toStdString(), AvisoHusoIlegible());
}

}  // namespace
}  // namespace selvora
