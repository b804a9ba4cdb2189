// "La Luna hoy": opened from the Moon picture and the menus, its day's
// events at the chosen place and clock, and the place chooser.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "calc/program/luna_hoy.h"
#include "calc/program/sucesos_del_dia.h"
#include "picture/control_luna.h"
#include "platform/bandeja.h"
#include "tests/ui/entorno.h"
#include "ui/consejo_luna.h"
#include "ui/ventana_luna_hoy.h"
#include "ui/ventana_principal.h"

namespace selvora::prueba {
namespace {

QStringList Lineas(const VentanaLunaHoy& v) {
    QStringList lineas;
    for (QLabel* l : v.Controles().lineaSuceso) lineas << l->text();
    return lineas;
}

// The picture shown in the main window, whichever hemisphere's it is.
ControlLuna* LunaVisible(const VentanaPrincipal& f) {
    return f.Controles().lunaSur->isVisible() ? f.Controles().lunaSur : f.Controles().lunaNorte;
}

void EscribirLugar(VentanaLunaHoy* v, const QString& texto) {
    QLineEdit* caja = v->Controles().selectorLugar->lineEdit();
    caja->clear();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
}

// Opened by a click, Enter or Space on the picture, and from the tray's menu.
TEST(VentanaLunaHoy, OpensFromThePictureTheKeysAndTheTray) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n[Inicio]\r\nActivado=1\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    const struct {
        const char* como;
        std::function<void()> abrir;
    } casos[] = {
        {"click", [&] { Clic(LunaVisible(*f)); }},
        {"Enter", [&] { QTest::keyClick(LunaVisible(*f), Qt::Key_Return); }},
        {"Space", [&] { QTest::keyClick(LunaVisible(*f), Qt::Key_Space); }},
        {"tray menu",
         [&] {
             e.ventanas.CargarAnfitrion();
             emit e.bandeja.LunaHoyPedida();
         }},
    };
    for (const auto& c : casos) {
        ASSERT_FALSE(e.ventanas.Cargada<VentanaLunaHoy>()) << c.como;
        c.abrir();
        VentanaLunaHoy* v = e.ventanas.Cargada<VentanaLunaHoy>();
        ASSERT_TRUE(v && v->isVisible()) << c.como;
        EXPECT_EQ(v->windowTitle(), "La Luna hoy");
        // Esc closes it.
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v)) << c.como;
        QTest::keyClick(v, Qt::Key_Escape);
        Procesar();
    }
    EXPECT_TRUE(LunaVisible(*f)->focusPolicy() & Qt::TabFocus);
}

// The day's events at the capital and the country's clock, as the terminal
// computes them; the next phase and the time left until it.
TEST(VentanaLunaHoy, TheDayAtTheCapitalAndTheCountdown) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    // 14/12/2026 20:00 at GMT -3, the computer at GMT -3 too.
    e.reloj.Fijar(Momento(2026, 12, 14, 20, 0, 0));
    e.reloj.desfase = std::chrono::hours(-3);
    e.ventanas.Mostrar<VentanaPrincipal>();
    VentanaLunaHoy* v = e.ventanas.MostrarLunaHoy();
    const Huso huso(-3);
    const Coordenadas buenosAires = BuscarPais("Argentina")->capital.lugar;
    const std::vector<std::string> frases =
        FrasesDelDia(SucesosDelDia(buenosAires, Fecha{std::chrono::year{2026} / 12 / 14}, huso), huso);
    EXPECT_EQ(Lineas(*v), (QStringList{QString::fromStdString(frases[0]), QString::fromStdString(frases[1]),
                                       QString::fromStdString(frases[2])}));
    EXPECT_EQ(v->Controles().lineaLugar->text(), "14/12/2026 en Buenos Aires");
    // The first quarter of 17/12/2026 at 2hs 44min, GMT -3.
    EXPECT_EQ(v->Controles().lineaProxima->text(),
              "Próxima fase: Cuarto Creciente, el 17/12/2026 a las 2:44");
    EXPECT_EQ(v->Controles().lineaFaltan->text(), "Faltan 2 días y 7 horas");
    // The next eclipse: the annular eclipse of the Sun of 6/2/2027, greatest at
    // 16:00:48 UT in the Five Millennium Canon of Solar Eclipses.
    EXPECT_EQ(v->Controles().lineaEclipse->text(),
              "Próximo eclipse: Eclipse anular de Sol, el 6/2/2027 a las 13:00");
    // An eclipse of the Moon says whether the place sees it: on 3/3/2026 the
    // Moon sets at Buenos Aires during the eclipse.
    e.reloj.Fijar(Momento(2026, 2, 20, 12, 0, 0));
    v->Refrescar();
    EXPECT_EQ(v->Controles().lineaEclipse->text(),
              "Próximo eclipse: Eclipse total de Luna, el 3/3/2026 a las 8:34, visible en parte desde Buenos "
              "Aires");
    e.reloj.Fijar(Momento(2026, 12, 14, 20, 0, 0));
    e.reloj.Avanzar(std::chrono::hours(54) + std::chrono::minutes(30));
    v->Refrescar();
    EXPECT_EQ(v->Controles().lineaFaltan->text(), "Faltan 14 minutos");
    // Past midnight the day is the next one.
    EXPECT_EQ(v->Controles().lineaLugar->text(), "17/12/2026 en Buenos Aires");
    EXPECT_TRUE(v->Controles().lunaSur->isVisible());
}

// A city, a capital or coordinates are saved and shown; a bad place is said
// in the yellow line with nothing saved; another country brings its capital.
TEST(VentanaLunaHoy, ChoosingAPlace) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    VentanaLunaHoy* v = e.ventanas.MostrarLunaHoy();
    // The capital first, then the country's cities.
    ASSERT_GE(v->Controles().selectorLugar->count(), 3);
    EXPECT_EQ(v->Controles().selectorLugar->itemText(0), "Buenos Aires");
    EXPECT_EQ(v->Controles().selectorLugar->itemText(1), "Córdoba");

    EscribirLugar(v, "rosario");
    EXPECT_EQ(v->Controles().lineaLugar->text().section(" en ", 1), "Rosario");
    EXPECT_NE(e.LeerAjustes().find("[Lugar]\r\nNombre=Rosario\r\nCoordenadas=-32.9167,-60.7833\r\n"),
              std::string::npos)
        << e.LeerAjustes();
    EXPECT_TRUE(v->Controles().lineaAviso->isHidden());

    for (const char* malo : {"Atlantis", "95,0", "-34.6,-58.4,1", ""}) {
        const std::string antes = e.LeerAjustes();
        EscribirLugar(v, malo);
        EXPECT_TRUE(v->Controles().lineaAviso->isVisible()) << malo;
        EXPECT_EQ(e.LeerAjustes(), antes) << malo;
        EXPECT_EQ(v->Controles().lineaLugar->text().section(" en ", 1), "Rosario") << malo;
    }
    EXPECT_EQ(v->Controles().lineaAviso->text(),
              "Escriba un lugar: una ciudad, una capital o coordenadas como -34,6 -58,4");

    EscribirLugar(v, "-31,4 -64,2");
    EXPECT_EQ(v->Controles().lineaLugar->text().section(" en ", 1), "31°24'S 64°12'O");
    EXPECT_TRUE(v->Controles().lineaAviso->isHidden());

    // Another country: its capital, and the place of one's own is gone.
    f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText("Chile"));
    emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
    EXPECT_EQ(v->Controles().lineaLugar->text().section(" en ", 1), "Santiago");
    EXPECT_FALSE(e.servicios.ajustes.Leer(kAjusteLugarCoordenadas));

    // The capital chosen by hand is no place of one's own either.
    EscribirLugar(v, "Rosario");
    EscribirLugar(v, "Santiago");
    EXPECT_FALSE(e.servicios.ajustes.Leer(kAjusteLugarCoordenadas));
}

// A damaged place in the settings is no place: the capital stands.
TEST(VentanaLunaHoy, ADamagedSavedPlaceGivesTheCapital) {
    for (const char* seccion : {"[Lugar]\r\nNombre=X\r\nCoordenadas=91,0\r\n",
                                "[Lugar]\r\nCoordenadas=abc\r\n", "[Lugar]\r\nNombre=Solo el nombre\r\n"}) {
        Entorno e;
        e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=Argentina\r\n") + seccion);
        VentanaLunaHoy* v = e.ventanas.MostrarLunaHoy();
        EXPECT_EQ(v->Controles().lineaLugar->text().section(" en ", 1), "Buenos Aires") << seccion;
    }
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n[Lugar]\r\nCoordenadas=-32.9167,-60.7833\r\n");
    EXPECT_EQ(e.ventanas.MostrarLunaHoy()->Controles().lineaLugar->text().section(" en ", 1),
              "32°55'S 60°47'O");
}

// Without the desktop's list the selector offers the capital, and a city is
// refused with words that say why.
TEST(VentanaLunaHoy, WithoutTheCityList) {
    Entorno e;
    e.ciudades.sinLista = true;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaLunaHoy* v = e.ventanas.MostrarLunaHoy();
    EXPECT_EQ(v->Controles().selectorLugar->count(), 1);
    EscribirLugar(v, "Rosario");
    EXPECT_TRUE(v->Controles().lineaAviso->text().contains("Sin la lista de ciudades"));
    EscribirLugar(v, "Lima");
    EXPECT_EQ(v->Controles().lineaLugar->text().section(" en ", 1), "Lima");
}

// The main window's picture tells the day's rise and set at the chosen place
// too, to the pointer and to a screen reader; without a place, only the Moon.
TEST(VentanaLunaHoy, ThePicturesToolTipHasTheDaysRiseAndSet) {
    // The rise and set of 14/12/2026 at GMT -3, as the window words them.
    const auto salidas = [](Coordenadas lugar) {
        const Huso huso(-3);
        const std::vector<std::string> f =
            FrasesDelDia(SucesosDelDia(lugar, Fecha{std::chrono::year{2026} / 12 / 14}, huso), huso);
        return f[0] + ", " + f[2];
    };
    const struct {
        const char* ajustes;
        std::string salida;  // empty: no rise or set told
    } casos[] = {
        {"[Ajuste-Horario]\r\nPais=Argentina\r\n", salidas(BuscarPais("Argentina")->capital.lugar)},
        {"[Ajuste-Horario]\r\nPais=Argentina\r\n[Lugar]\r\nNombre=Rosario\r\nCoordenadas=-32.9167,-60."
         "7833\r\n",
         salidas({-32.9167, -60.7833})},
        {"", ""},
    };
    for (const auto& c : casos) {
        Entorno e;
        e.Ajustes(c.ajustes);
        e.reloj.Fijar(Momento(2026, 12, 14, 20, 0, 0));
        e.reloj.desfase = std::chrono::hours(-3);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        const QString descripcion = DescripcionAlMomento(LunaVisible(*f));
        EXPECT_TRUE(descripcion.startsWith("Iluminada al ")) << descripcion.toStdString();
        if (!c.salida.empty())
            EXPECT_TRUE(descripcion.endsWith(QString::fromStdString(c.salida))) << descripcion.toStdString();
        else
            EXPECT_FALSE(descripcion.contains("Sale") || descripcion.contains("pone"))
                << descripcion.toStdString();
    }
}

}  // namespace
}  // namespace selvora::prueba
