/*
 * Drives the date window, VentanaConsulta, inside a test environment (Entorno) that holds settings
 * text, the window manager and a record of the sounds played. Each test opens the window with
 * Mostrar, types into its date and offset boxes, and presses Calcular through the button's click
 * zone or sends keys. It then reads back the table, the warning line, the Moon picture and the
 * settings. The main window appears where the two hand over to each other: its Calcular opens this
 * window, and this window's Salir brings it back. Procesar lets queued events run, so a closed or
 * opened window is gone or loaded before Cargada is asked.
 */
#include "ui/ventana_consulta.h"
#include "calc/program/paises.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>

#include <cstdlib>

#include "calc/phases/tabla_fases.h"
#include "calc/program/avisos.h"
#include "entorno.h"
#include "pantalla.h"
#include "picture/casilla.h"
#include "picture/casilla_por_luz.h"
#include "picture/control_luna.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::ComoSeMuestra;
using prueba::Entorno;
using prueba::Leer;
using prueba::Mostrada;
using prueba::Pantalla;
using prueba::Procesar;
using prueba::TablaMostrada;

// Types into both boxes and presses Calcular the way a user does, through the button's click zone,
// so the click sound and the warning line react as they would to a real press. Returning the
// window lets a test open and calculate in one expression.
VentanaConsulta* Calcular(VentanaConsulta* f, const QString& fecha, const QString& huso) {
    f->Controles().cajaFecha->setText(fecha);
    f->Controles().cajaHuso->setText(huso);
    prueba::Clic(f->Controles().botonCalcular.zona);
    return f;
}

// The phases after 1/1/2004 in Argentina (GMT -3), worked out by hand from
// the phase series: the first is a full moon.
const TablaMostrada kEnero2004 = {{{"Llena", "7/1/2004", "12hs 42min"},
                                   {"Menguante", "15/1/2004", "1hs 48min"},
                                   {"Nueva", "21/1/2004", "18hs 7min"},
                                   {"Creciente", "29/1/2004", "3hs 5min"}}};

// Each case gives the settings text (or none) and the country, offset text and hemisphere the
// window must start with. An unknown name such as Narnia starts the window the same way as no
// setting at all.
TEST(VentanaConsulta, OpensWithTheSavedCountryAndNothingElse) {
    // Expected: the country's row in kPaises (calc/program/paises.h); with none listed, -3 and the north.
    const struct {
        const char* ajustes;
        const char* pais;
        const char* huso;
        Hemisferio hemisferio;
    } casos[] = {
        // clang-format off
        {"[Ajuste-Horario]\r\nPais=Per\xfa\r\n",      "Perú",   "-5", Hemisferio::kSur},
        {"[Ajuste-Horario]\r\nPais=Espa\xf1" "a\r\n", "España", "+2", Hemisferio::kNorte},
        {nullptr,                                       "",       "-3", Hemisferio::kNorte},
        {"[Ajuste-Horario]\r\nPais=Narnia\r\n",        "",       "-3", Hemisferio::kNorte},
        // clang-format on
    };
    for (const auto& c : casos) {
        Entorno e;
        if (c.ajustes) e.Ajustes(c.ajustes);
        // Read before the window opens, so the last check can show that opening changed nothing in
        // the saved settings.
        const std::string antes = e.LeerAjustes();
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        EXPECT_EQ(f->Controles().selectorPais->currentText().toStdString(), c.pais);
        // ASSERT rather than EXPECT: the loop below indexes kPaises by the box's rows and must not
        // run if the counts differ.
        ASSERT_EQ(f->Controles().selectorPais->count(), static_cast<int>(kPaises.size()));
        // Each country shown as people write it, holding the name the settings keep.
        for (int i = 0; i < f->Controles().selectorPais->count(); ++i) {
            EXPECT_EQ(f->Controles().selectorPais->itemText(i).toStdString(),
                      kPaises[static_cast<size_t>(i)].mostrado);
            // The shown text and the kept name are checked separately, since kPaises holds them as
            // two fields.
            EXPECT_EQ(f->Controles().selectorPais->itemData(i).toString().toStdString(),
                      kPaises[static_cast<size_t>(i)].nombre);
        }
        EXPECT_EQ(f->Controles().cajaHuso->text().toStdString(), c.huso) << c.pais;
        EXPECT_EQ(f->HemisferioActual(), c.hemisferio) << c.pais;
        EXPECT_EQ(f->Controles().cajaFecha->text(), "");
        EXPECT_EQ(f->Controles().fechaConsultada->text(), "");
        EXPECT_EQ(Mostrada(*f), TablaMostrada{});
        EXPECT_EQ(f->Controles().lineaAviso->text().toStdString(), AvisoAntesDeCalcular());
        EXPECT_EQ(e.LeerAjustes(), antes) << "opening writes nothing";
    }
}

// The size 405 by 282 is the same one the maximise test expects the window to keep after its glyph
// is pressed.
TEST(VentanaConsulta, IsABorderlessWindowOfItsOwnThatDoesNotStayOnTop) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    EXPECT_EQ(f->size(), QSize(405, 282));
    EXPECT_EQ(f->windowTitle(), "Selvora");
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f->windowIcon().isNull());
}

TEST(VentanaConsulta, ACountryChosenHereIsNeitherSavedNorAppliedBeforeCalcular) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    const std::string antes = e.LeerAjustes();
    VentanaConsulta* f = Calcular(e.ventanas.Mostrar<VentanaConsulta>(), "1/1/2004", "-3");
    const Pantalla resultado = Leer(*f);

    f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText("España"));
    emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
    EXPECT_EQ(f->Controles().cajaHuso->text(), "+2");
    EXPECT_EQ(f->HemisferioActual(), Hemisferio::kNorte);
    // Leer captures the whole screen, so this shows the earlier result survived the choice of
    // country untouched.
    EXPECT_EQ(Leer(*f), resultado);
    EXPECT_EQ(e.LeerAjustes(), antes);

    prueba::Clic(f->Controles().botonCalcular.zona);
    // España is northern while Argentina, the saved country, is southern, so the northern picture
    // replaces the southern one only once Calcular is pressed.
    EXPECT_TRUE(f->Controles().lunaNorte->isVisible());
    EXPECT_FALSE(f->Controles().lunaSur->isVisible());
    // Moving from -3 to +2 adds five hours: the quarter at 1hs 48min on 15/1 becomes 6hs 48min on
    // the same day, the same row the +2 case below gives.
    EXPECT_EQ(Mostrada(*f)[1], (TextosColumna{"Menguante", "15/1/2004", "6hs 48min"}));

    // The next opening starts from the saved country again.
    f->close();
    // Lets the queued close finish before the window is asked for again. The new one shows
    // Argentina's -3, though España was chosen in the old one.
    Procesar();
    EXPECT_EQ(e.ventanas.Mostrar<VentanaConsulta>()->Controles().cajaHuso->text(), "-3");
}

TEST(VentanaConsulta, CalcularListsThePhasesAfterTheTypedDateInDateOrder) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    // Leading zeros, surrounding spaces and a zero-padded year all read as the same day. The
    // echoed date is the typed text, only trimmed, never rewritten.
    for (const char* escrita : {"1/1/2004", "01/01/2004", "  1/1/2004 ", "0001/01/02004"}) {
        Calcular(f, escrita, "-3");
        EXPECT_EQ(Mostrada(*f), kEnero2004) << escrita;
        EXPECT_EQ(f->Controles().fechaConsultada->text(), QString(escrita).trimmed());
        EXPECT_FALSE(f->Controles().lineaAviso->isVisible());
    }
    // One click sound per press, including presses whose result repeats the one already shown.
    EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>(4, "click.wav"));

    // A phase on the typed day is the first row, its date as the search writes it.
    Calcular(f, "07/01/2004", "-3");
    EXPECT_EQ(Mostrada(*f)[0], kEnero2004[0]);
    EXPECT_EQ(f->Controles().fechaConsultada->text(), "07/01/2004");

    // The offset can move a phase to the day before or change only its hour.
    Calcular(f, "1/1/2004", "-6");
    // -6 is three hours behind -3, so 1hs 48min on the 15th becomes 22hs 48min on the 14th. +2 is
    // five hours ahead, giving 6hs 48min on the 15th.
    EXPECT_EQ(Mostrada(*f)[1], (TextosColumna{"Menguante", "14/1/2004", "22hs 48min"}));
    Calcular(f, "1/1/2004", "+2");
    EXPECT_EQ(Mostrada(*f)[1], (TextosColumna{"Menguante", "15/1/2004", "6hs 48min"}));
}

// A full or new moon that is an eclipse is marked beside its name, its text
// unchanged, and its row's tool-tip and description say which and whether
// the place sees it; the marks go with a table that has none.
TEST(VentanaConsulta, EclipseRowsAreMarked) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    // A row counts as marked only if its phase label has a child named marcaEclipse that is
    // visible with the window. A missing child counts as unmarked, so rows that never had a mark
    // pass.
    const auto marcada = [&](size_t fila) {
        const auto* marca = f->Controles().columnaFase[fila]->findChild<QLabel*>("marcaEclipse");
        return marca && marca->isVisibleTo(f);
    };
    // 3/3/2026: the total eclipse of the Moon sets with the Moon at Buenos Aires.
    Calcular(f, "1/3/2026", "-3");
    EXPECT_EQ(Mostrada(*f)[0], (TextosColumna{"Llena", "3/3/2026", "8hs 40min"}));
    EXPECT_TRUE(marcada(0));
    // The same text goes on all three cells of the row, and the accessible description repeats it,
    // so a screen reader gets what the tool-tip shows.
    for (QLabel* celda :
         {f->Controles().columnaFase[0], f->Controles().columnaFecha[0], f->Controles().columnaHora[0]}) {
        EXPECT_EQ(celda->toolTip(),
                  "Luna Llena · Eclipse total de Luna, visible en parte desde Buenos Aires");
        EXPECT_EQ(celda->accessibleDescription(), celda->toolTip());
    }
    for (size_t fila : {1u, 2u, 3u}) {
        EXPECT_FALSE(marcada(fila)) << fila;
        EXPECT_EQ(f->Controles().columnaFase[fila]->toolTip(), "") << fila;
    }
    // 17/2/2026: an annular eclipse of the Sun at the new moon, no place words.
    Calcular(f, "16/2/2026", "-3");
    EXPECT_EQ(Mostrada(*f)[0].nombre, "Nueva");
    EXPECT_TRUE(marcada(0));
    EXPECT_EQ(f->Controles().columnaHora[0]->toolTip(), "Luna Nueva · Eclipse anular de Sol");
    // A month without one: no mark left from before.
    Calcular(f, "1/6/2026", "-3");
    // Checks all four rows after two marked tables, so a mark left over from either earlier
    // result, on any row, would fail here.
    for (size_t fila : {0u, 1u, 2u, 3u}) EXPECT_FALSE(marcada(fila)) << fila;
}

TEST(VentanaConsulta, ThePictureOfTheTypedDateGoesInTheHemispheresControl) {
    // Expected: each country's offset and hemisphere in kPaises (calc/program/paises.h).
    const struct {
        const char* ajustes;
        int16_t huso;
        bool sur;
    } casos[] = {
        {"[Ajuste-Horario]\r\nPais=Chile\r\n", -4, true},
        {"[Ajuste-Horario]\r\nPais=Guatemala\r\n", -6, false},
        {nullptr, -3, false},  // no country yet: the northern set
    };
    // Each written form is paired with the form LeerFecha reads, so the leading space and the
    // zeros in " 03/02/2004" must reach the same day as "3/2/2004".
    const struct {
        const char *escrita, *leida;
    } fechas[] = {{" 03/02/2004", "3/2/2004"}, {"15/1/2004", "15/1/2004"}, {"31/12/9998", "31/12/9998"}};
    for (const auto& c : casos) {
        Entorno e;
        if (c.ajustes) e.Ajustes(c.ajustes);
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        for (const auto& fecha : fechas) {
            // Passes the box's own text back, so each case runs at the offset its country put
            // there when the window opened.
            Calcular(f, fecha.escrita, f->Controles().cajaHuso->text());
            ControlLuna* visible = c.sur ? f->Controles().lunaSur : f->Controles().lunaNorte;
            ControlLuna* oculto = c.sur ? f->Controles().lunaNorte : f->Controles().lunaSur;
            EXPECT_TRUE(visible->isVisible()) << fecha.escrita;
            EXPECT_FALSE(oculto->isVisible()) << fecha.escrita;
            // The Moon of the date's local noon, as the sky has it.
            const double mediodia =
                JulianoDeHoraLocal(*LeerFecha(fecha.leida), std::chrono::hours(12), Huso(c.huso));
            // Exactly one slot, the one CasillaDelInstante gives for local noon at the case's
            // offset. A picture from another hour, or in the other hemisphere's control, fails
            // here.
            EXPECT_EQ(visible->CasillasVisibles(), std::vector<Casilla>{CasillaDelInstante(mediodia)})
                << fecha.escrita;
        }
    }
}

// Return and Enter are different keys, and either one in either box must act as Calcular, sounding
// the click each time.
TEST(VentanaConsulta, EnterInEitherBoxIsCalcular) {
    for (bool enHuso : {false, true}) {
        Entorno e;
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        f->Controles().cajaFecha->setText("1/1/2004");
        f->Controles().cajaHuso->setText("-3");
        QLineEdit* caja = enHuso ? f->Controles().cajaHuso : f->Controles().cajaFecha;
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(Mostrada(*f), kEnero2004) << enHuso;
        EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>{"click.wav"}) << enHuso;
        QTest::keyClick(caja, Qt::Key_Enter);
        // A second press with the same texts still counts as a press: the sound list grows even
        // though the table stays the same.
        EXPECT_EQ(e.sonidos.reproducidos.size(), 2u) << enHuso;
    }
}

TEST(VentanaConsulta, TheYellowLineSaysWhatToDoUntilTheFirstResult) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    auto linea = [f] {
        return f->Controles().lineaAviso->isVisible() ? f->Controles().lineaAviso->text().toStdString() : "";
    };
    EXPECT_EQ(linea(), "Escriba una fecha y pulse Calcular");
    // The prompt must fit the line's width in the line's own font, or part of it would be cut off.
    EXPECT_LE(f->Controles().lineaAviso->fontMetrics().horizontalAdvance(f->Controles().lineaAviso->text()),
              f->Controles().lineaAviso->contentsRect().width());
    // Typing the date does not make it go: it still holds until "Calcular".
    f->Controles().cajaFecha->setText("1/1/");
    EXPECT_EQ(linea(), AvisoAntesDeCalcular());
    // A date that cannot be read says so; typing again brings the prompt back.
    prueba::Clic(f->Controles().botonCalcular.zona);
    EXPECT_EQ(linea(), AvisoFechaIlegible());
    f->Controles().cajaFecha->setText("1/1/2004");
    EXPECT_EQ(linea(), AvisoAntesDeCalcular());
    // From the first result on, an empty line between messages.
    Calcular(f, "1/1/2004", "-3");
    // Once there is a result the line is hidden, so linea() returns empty. From then on only
    // errors appear and go; the prompt does not come back.
    EXPECT_EQ(linea(), "");
    f->Controles().cajaFecha->setText("x");
    prueba::Clic(f->Controles().botonCalcular.zona);
    EXPECT_EQ(linea(), AvisoFechaIlegible());
    f->Controles().cajaFecha->setText("2/1/2004");
    EXPECT_EQ(linea(), "");
}

// A blank or empty date is not treated as unreadable. It gets its own request for a date, with the
// expected form, while the earlier result stays and the click still sounds.
TEST(VentanaConsulta, AnEmptyDateAsksForOne) {
    for (const char* vacia : {"", "   "}) {
        Entorno e;
        VentanaConsulta* f = Calcular(e.ventanas.Mostrar<VentanaConsulta>(), "1/1/2004", "-3");
        const Pantalla resultado = Leer(*f);
        Calcular(f, vacia, "-3");
        EXPECT_EQ(e.sonidos.reproducidos.size(), 2u);
        EXPECT_EQ(Leer(*f), resultado);
        EXPECT_TRUE(f->Controles().lineaAviso->isVisible());
        EXPECT_EQ(f->Controles().lineaAviso->text(), "Escriba una fecha: día/mes/año");
    }
}

TEST(VentanaConsulta, WhatCannotBeReadLeavesTheResultAndSaysWhichBox) {
    // For kAmbas the box expected to be selected is the date box, since the selection check below
    // uses the date box for anything but kHuso.
    enum Caja { kFecha, kHuso, kAmbas };
    const struct {
        QString fecha, huso;
        Caja mala;
    } casos[] = {
        {"   ", "-3", kFecha},
        {"31/2/2004", "-3", kFecha},
        {"0/0/0", "-3", kFecha},
        {"1/1/99999", "-3", kFecha},
        {"abc", "-3", kFecha},
        {"1/1/100", "-3", kFecha},
        {"-5", "-3", kFecha},
        {QString(10000, '7'), "-3", kFecha},
        {QString("1/1/2004") + QChar(0), "-3", kFecha},
        {QString::fromUtf8("1/1/2004 \xF0\x9F\x8C\x95"), "-3", kFecha},
        {"1/1/2004", "+", kHuso},
        {"1/1/2004", "99999", kHuso},
        {"1/1/2004", "", kHuso},
        {"1/1/2004", "1.5", kHuso},
        {"1/1/2004", QString("-3") + QChar(0), kHuso},
        {"1/1/2004", QString::fromUtf8("\xF0\x9F\x8C\x95"), kHuso},
        {"abc", "+", kAmbas},
        // Whole hours, but past the world's clocks.
        {"1/1/2004", "15", kHuso},
        {"1/1/2004", "-13", kHuso},
        {"1/1/2004", "9999", kHuso},
        {"1/1/9998", "-32768", kHuso},
        {"1/1/2004", "3.5", kHuso},
    };
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    // A first result is shown before the bad cases, so each case can check that it is left exactly
    // as it was.
    VentanaConsulta* f = Calcular(e.ventanas.Mostrar<VentanaConsulta>(), "1/1/2004", "-3");
    const Pantalla resultado = Leer(*f);
    ASSERT_EQ(resultado.tabla, kEnero2004);
    for (const auto& c : casos) {
        // The date is cut to 20 characters in the name, so the 10000-character case stays readable
        // in failure output.
        const std::string nombre = (c.fecha.left(20) + " | " + c.huso).toStdString();
        const size_t clics = e.sonidos.reproducidos.size();
        Calcular(f, c.fecha, c.huso);
        // Every press sounds, whether it is refused or not.
        EXPECT_EQ(e.sonidos.reproducidos.size(), clics + 1) << nombre;
        EXPECT_EQ(Leer(*f), resultado) << nombre;
        ASSERT_TRUE(f->Controles().lineaAviso->isVisible()) << nombre;
        const QString aviso = f->Controles().lineaAviso->text();
        // Which box is wrong is told by words: "fecha" when the date is at fault, "GMT" when the
        // offset is, and both when both are.
        EXPECT_EQ(aviso.contains("fecha", Qt::CaseInsensitive), c.mala != kHuso)
            << nombre << ": " << aviso.toStdString();
        EXPECT_EQ(aviso.contains("GMT"), c.mala != kFecha) << nombre << ": " << aviso.toStdString();
        EXPECT_LE(f->Controles().lineaAviso->fontMetrics().horizontalAdvance(aviso),
                  f->Controles().lineaAviso->contentsRect().width())
            << aviso.toStdString() << " is cut off";
        // The box to correct comes with its text selected, ready to be typed over.
        QLineEdit* caja = c.mala == kHuso ? f->Controles().cajaHuso : f->Controles().cajaFecha;
        EXPECT_EQ(caja->selectedText(), caja->text()) << nombre;
        // The text stays as typed, up to what the box holds.
        EXPECT_EQ(f->Controles().cajaFecha->text(), c.fecha.left(f->Controles().cajaFecha->maxLength()))
            << nombre;
    }
    // Typing again takes the message away; a good date brings a result back.
    f->Controles().cajaFecha->setText("15/1/2004");
    // Typing alone hides the message, with no press of Calcular.
    EXPECT_FALSE(f->Controles().lineaAviso->isVisible());
    Calcular(f, "1/1/2004", "-3");
    f->Controles().cajaFecha->setText("x");
    prueba::Clic(f->Controles().botonCalcular.zona);
    EXPECT_TRUE(f->Controles().lineaAviso->isVisible());
    // The last press gives the same screen as the first result, so nothing from the refused cases
    // is left behind.
    Calcular(f, "1/1/2004", "-3");
    EXPECT_FALSE(f->Controles().lineaAviso->isVisible());
    EXPECT_EQ(Leer(*f), resultado);
}

// 1/1/100 and the offsets 15 and -13 are refused in the test above. These edges, just inside the
// limits, must each fill all four rows with a date and an hour.
TEST(VentanaConsulta, TheExtremesTheWindowAcceptsGiveAFullTable) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    const struct {
        const char* fecha;
        const char* huso;
    } casos[] = {{"1/1/101", "-12"},
                 {"1/1/101", "+14"},
                 {"31/12/9998", "+14"},
                 {"31/12/9998", "-12"},
                 {"31/12/9998", "0"}};
    for (const auto& c : casos) {
        Calcular(f, c.fecha, c.huso);
        EXPECT_FALSE(f->Controles().lineaAviso->isVisible()) << c.fecha << " " << c.huso;
        // None of these dates has spaces to trim, so the echo must match the typed text exactly.
        EXPECT_EQ(f->Controles().fechaConsultada->text(), c.fecha);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_FALSE(f->Controles().columnaFecha[k]->text().isEmpty()) << c.fecha << " " << c.huso;
            EXPECT_FALSE(f->Controles().columnaHora[k]->text().isEmpty()) << c.fecha << " " << c.huso;
        }
    }
}

// The picture is the Moon of the date's noon, so every date of the
// calculable years has one, the first days of year 101 too; a screen reader
// reads it by the date.
TEST(VentanaConsulta, EveryDateHasAPicture) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    for (const char* fecha : {"1/1/101", "2/1/101", "1/1/2004", "31/12/9998"}) {
        Calcular(f, fecha, "-3");
        // Argentina is southern, so the southern control is the one expected. isVisibleTo judges
        // visibility against the window, not the screen.
        const ControlLuna* luna = f->Controles().lunaSur;
        ASSERT_TRUE(luna->isVisibleTo(f)) << fecha;
        EXPECT_EQ(luna->CasillasVisibles().size(), 1u) << fecha;
        EXPECT_FALSE(luna->SinImagen()) << fecha;
        // The accessible name leads with the date as typed, so a screen reader names the day the
        // picture belongs to.
        EXPECT_TRUE(luna->accessibleName().startsWith(QString("La Luna el ") + fecha + ": ")) << fecha;
        EXPECT_FALSE(luna->accessibleName().endsWith(": sin imagen")) << fecha;
    }
}

TEST(VentanaConsulta, CalcularFaseOnTheMainWindowHandsOverToThisWindow) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Per\xfa\r\n");
    // Counts SinVentanas, which must stay at zero across the handover, since one window is open at
    // every moment.
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    prueba::Clic(principal->Controles().botonCalcular.zona);
    // Lets the handover's queued steps finish before the manager is asked which windows are
    // loaded.
    Procesar();
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    ASSERT_NE(e.ventanas.Cargada<VentanaConsulta>(), nullptr);
    EXPECT_TRUE(e.ventanas.Cargada<VentanaConsulta>()->isVisible());
    EXPECT_EQ(e.ventanas.Cargada<VentanaConsulta>()->Controles().cajaHuso->text(), "-5");
    EXPECT_EQ(fin.count(), 0);
    EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>{"click.wav"});
}

TEST(VentanaConsulta, SalirBringsBackAFreshMainWindowAndTheCloseGlyphDoesNot) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Per\xfa\r\n");
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    // A country chosen here must not reach the main window. Salir opens it with the saved Perú,
    // not España.
    f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText("España"));
    emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
    prueba::Clic(f->Controles().botonSalir.zona);
    Procesar();
    EXPECT_EQ(e.ventanas.Cargada<VentanaConsulta>(), nullptr);
    ASSERT_NE(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>()->Controles().selectorPais->currentText(), "Perú");
    EXPECT_EQ(fin.count(), 0);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 1u);

    prueba::Clic(e.ventanas.Cargada<VentanaPrincipal>()->Controles().botonCalcular.zona);
    Procesar();
    // The close glyph ends both windows: SinVentanas fires once, and three sounds have played, one
    // each for Salir, Calcular and the close glyph.
    prueba::Clic(e.ventanas.Cargada<VentanaConsulta>()->Controles().botonCerrar.zona);
    Procesar();
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    EXPECT_EQ(e.ventanas.Cargada<VentanaConsulta>(), nullptr);
    EXPECT_EQ(fin.count(), 1);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 3u);
}

TEST(VentanaConsulta, OpensWhereThePanelIsAndSalirPutsThePanelBackWhereItWas) {
    Entorno e;
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    // The place the main window takes on a fresh start. It is used at the end to show that a new
    // environment centres the window again.
    const QPoint centrado = principal->pos();
    // Two trips: the place kept is the one the panel had when it was left.
    for (const QPoint lugar : {QPoint(37, 53), QPoint(120, 9)}) {
        // Each trip moves the current main window, which is a new one after each Salir, before it
        // hands over.
        e.ventanas.Cargada<VentanaPrincipal>()->move(lugar);
        prueba::Clic(e.ventanas.Cargada<VentanaPrincipal>()->Controles().botonCalcular.zona);
        Procesar();
        VentanaConsulta* f = e.ventanas.Cargada<VentanaConsulta>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->pos(), lugar);
        f->move(300, 200);  // dragged away meanwhile: the panel still goes back to its own place
        prueba::Clic(f->Controles().botonSalir.zona);
        Procesar();
        ASSERT_NE(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>()->pos(), lugar);
    }
    // A new start, like a panel loaded again from the tray, is centred.
    EXPECT_EQ(Entorno().ventanas.Mostrar<VentanaPrincipal>()->pos(), centrado);
}

TEST(VentanaConsulta, EscapeIsSalirWhereverTheFocusIs) {
    const struct {
        const char* nombre;
        // Plain function pointers are enough because the lambdas capture nothing. Each one picks
        // the widget that will hold the focus.
        QWidget* (*control)(VentanaConsulta*);
    } casos[] = {
        {"date box", [](VentanaConsulta* f) -> QWidget* { return f->Controles().cajaFecha; }},
        {"country list", [](VentanaConsulta* f) -> QWidget* { return f->Controles().selectorPais; }},
        {"offset box", [](VentanaConsulta* f) -> QWidget* { return f->Controles().cajaHuso; }},
        {"Calcular", [](VentanaConsulta* f) -> QWidget* { return f->Controles().botonCalcular.zona; }},
    };
    for (const auto& c : casos) {
        Entorno e;
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        f->activateWindow();
        // Waits until the window is active, so the key reaches the focused widget as it would for
        // a user.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QWidget* control = c.control(f);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        Procesar();
        EXPECT_EQ(e.ventanas.Cargada<VentanaConsulta>(), nullptr) << c.nombre;
        EXPECT_NE(e.ventanas.Cargada<VentanaPrincipal>(), nullptr) << c.nombre;
        // A press of "Salir", sound and all.
        EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>{"click.wav"}) << c.nombre;
    }
    // With the country list open, Esc closes the list alone.
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Controles().selectorPais->showPopup();
    ASSERT_TRUE(f->Controles().selectorPais->view()->isVisible());
    QTest::keyClick(f->Controles().selectorPais->view(), Qt::Key_Escape);
    Procesar();
    EXPECT_FALSE(f->Controles().selectorPais->view()->isVisible());
    EXPECT_EQ(e.ventanas.Cargada<VentanaConsulta>(), f);
    // No sound: Escape on the open list is not a press of Salir.
    EXPECT_TRUE(e.sonidos.reproducidos.empty());
}

TEST(VentanaConsulta, MinimiseAndMaximiseGlyphs) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    const QPoint lugar = f->pos();
    // Maximise plays its click but leaves the window's place and its 405 by 282 size as they were.
    prueba::Clic(f->Controles().botonMaximizar.zona);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 1u);
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->pos(), lugar);
    EXPECT_EQ(f->size(), QSize(405, 282));
    prueba::Clic(f->Controles().botonMinimizar.zona);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 2u);
    EXPECT_TRUE(f->isMinimized());
    // Restored the way the taskbar does it, the window is whole again.
    f->showNormal();
    EXPECT_FALSE(f->isMinimized());
    EXPECT_EQ(e.ventanas.Cargada<VentanaConsulta>(), f);
}

TEST(VentanaConsulta, HoverStaysLitOverControlsAndGoesOutOnTheBareBackground) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    using prueba::Raton;
    for (const BotonImagen* b :
         {&f->Controles().botonCalcular, &f->Controles().botonSalir, &f->Controles().botonMinimizar,
          &f->Controles().botonMaximizar, &f->Controles().botonCerrar}) {
        EXPECT_FALSE(b->encendido->isVisible());
        // A move at (3, 3) lights each button in turn, and the lit image stays on while the mouse
        // then passes over labels and boxes.
        Raton(b->zona, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
        EXPECT_TRUE(b->encendido->isVisible());
    }
    Raton(f->Controles().fechaConsultada, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    Raton(f->Controles().cajaFecha, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(f->Controles().botonCalcular.encendido->isVisible());
    // (200, 8) is on the bare background, where every button goes out, including Calcular, which
    // was still lit.
    Raton(f, QEvent::MouseMove, {200, 8}, Qt::NoButton, Qt::NoButton);
    for (const BotonImagen& b : f->Botones()) EXPECT_FALSE(b.encendido->isVisible());
}

TEST(VentanaConsulta, DraggingTakesTheLeftButtonAloneOnTheBackground) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    using prueba::Raton;
    const QPoint inicio = f->pos();
    // The right button alone, and the left with the right also held, must not drag. Only the left
    // button by itself moves the window.
    for (Qt::MouseButtons botones : {Qt::MouseButtons(Qt::RightButton), Qt::LeftButton | Qt::RightButton}) {
        Raton(f, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, botones);
        Raton(f, QEvent::MouseMove, {130, 30}, Qt::NoButton, botones);
        Raton(f, QEvent::MouseButtonRelease, {130, 30}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(f->pos(), inicio);
    }
    // Over a label nothing moves either.
    Raton(f->Controles().fechaConsultada, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Raton(f->Controles().fechaConsultada, QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::LeftButton);
    Raton(f->Controles().fechaConsultada, QEvent::MouseButtonRelease, {30, 25}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f->pos(), inicio);
    Raton(f, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Raton(f, QEvent::MouseMove, {130, 30}, Qt::NoButton, Qt::LeftButton);
    Raton(f, QEvent::MouseButtonRelease, {130, 30}, Qt::LeftButton, Qt::NoButton);
    // The window moves by the mouse's travel: (130, 30) minus (100, 10) gives (30, 20).
    EXPECT_EQ(f->pos(), inicio + QPoint(30, 20));
}

// Every country's name fits whole in the closed box of both windows, whose
// place is the designed one: in Nimbus Sans Narrow at 10 pixels, and, run
// again with that face hidden from fontconfig (SELVORA_FUENTE_OCULTA names
// it, tests/ui/CMakeLists.txt), in the face given in its place.
TEST(VentanaConsulta, EveryCountryFitsInTheClosedBox) {
    // When set, this names a face hidden from fontconfig, and the check turns to showing that the
    // box does not use it.
    const char* oculta = std::getenv("SELVORA_FUENTE_OCULTA");
    Entorno e;
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    // Both closed boxes are checked, the main window's and the date window's, since each holds the
    // same list.
    for (QComboBox* caja : {principal->Controles().selectorPais,
                            e.ventanas.Mostrar<VentanaConsulta>()->Controles().selectorPais}) {
        // The family as Qt names it, with its foundry when several have it:
        // "Nimbus Sans Narrow [urw]".
        const QString cara = QFontInfo(caja->font()).family();
        if (oculta) {
            EXPECT_FALSE(cara.startsWith(oculta)) << "the face is not hidden";
        } else {
            EXPECT_TRUE(cara.startsWith("Nimbus Sans Narrow")) << cara.toStdString();
            EXPECT_EQ(caja->font().pixelSize(), 10);
        }
        caja->ensurePolished();
        QStyleOptionComboBox opcion;
        opcion.initFrom(caja);
        // The width left for text inside the closed box, after the style takes off the arrow and
        // frame.
        const QRect texto =
            caja->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, caja);
        const QFontMetrics medidas(caja->font());
        // The box is fixed at 81 pixels, so a longer or added country name must fit in what the
        // style leaves of that width.
        EXPECT_EQ(caja->width(), 81);
        for (int k = 0; k < caja->count(); ++k)
            EXPECT_LE(medidas.horizontalAdvance(caja->itemText(k)), texto.width())
                << caja->itemText(k).toStdString();
    }
}

}  // namespace
}  // namespace selvora
