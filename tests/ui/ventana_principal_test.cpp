#include "ui/ventana_principal.h"
#include "ui/anfitrion_bandeja.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QTest>
#include <filesystem>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <algorithm>

#include "calc/phases/tabla_fases.h"
#include "calc/program/avisos.h"
#include "calc/program/textos.h"
#include "entorno.h"
#include "pantalla.h"
#include "picture/casilla_por_luz.h"
#include "picture/control_luna.h"
#include "services/autostart/inicio_automatico.h"
#include "ui/acerca_de.h"
#include "ui/ayuda.h"
#include "ui/ventana_consulta.h"

namespace selvora {
namespace {

using prueba::ComoSeMuestra;
using prueba::Entorno;
using prueba::Momento;
using prueba::Mostrada;
using prueba::Procesar;
using prueba::TablaMostrada;

TEST(VentanaPrincipal, StartUpAppliesTheSavedCountry) {
    // Expected: the country's row in kPaises (calc/program/paises.h); with none listed, -3 and the north.
    const struct {
        const char* ajustes;  // luna.cfg as CP1252 bytes
        const char* pais;
        const char* huso;
        Hemisferio hemisferio;
        bool sur;
    } casos[] = {
        // clang-format off
        {"[Ajuste-Horario]\r\nPais=Espa\xf1" "a\r\n", "España",  "+2", Hemisferio::kNorte, false},
        {"[Ajuste-Horario]\r\nPais=Per\xfa\r\n",      "Perú",    "-5", Hemisferio::kSur,   true},
        {"[ajuste-horario]\npais=Uruguay\n",             "Uruguay", "-3", Hemisferio::kSur,   true},
        {nullptr,                                       "",        "-3", Hemisferio::kNorte, false},  // first run: no file
        {"[Ajuste-Horario]\r\nPais=Narnia\r\n",        "",        "-3", Hemisferio::kNorte, false},  // not in the list
        {"[Ajuste-Horario]\r\nPais=espa\xf1" "a\r\n", "",        "-3", Hemisferio::kNorte, false},  // names are exact
        {"\x01\x02garbage\0\xff\r\n",                   "",        "-3", Hemisferio::kNorte, false},
        // clang-format on
    };
    for (const auto& c : casos) {
        Entorno e;
        if (c.ajustes) e.Ajustes(c.ajustes);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        EXPECT_EQ(f->Controles().selectorPais->currentText().toStdString(), c.pais) << c.pais;
        EXPECT_EQ(f->Controles().cajaHuso->text().toStdString(), c.huso) << c.pais;
        EXPECT_EQ(f->HemisferioActual(), c.hemisferio) << c.pais;
        EXPECT_EQ(f->Controles().lunaSur->isVisible(), c.sur) << c.pais;
        EXPECT_EQ(f->Controles().lunaNorte->isVisible(), !c.sur) << c.pais;
        // A first start is on the real clock, saved as a choice.
        if (!c.ajustes) {
            EXPECT_EQ(e.LeerAjustes(), "[Ajuste-Horario]\r\nHoraOficial=1\r\n");
        }
    }
}

TEST(VentanaPrincipal, StartUpAppliesTheSavedStartAtLogin) {
    const struct {
        const char* activado;
        bool marcada;
        const char* despues;
    } casos[] = {
        {"1", true, "1"},      {"01", true, "1"}, {"0", false, "0"},   {"", false, ""},
        {"abc", false, "abc"}, {"2", false, "2"}, {"-1", false, "-1"},
    };
    for (const auto& c : casos) {
        Entorno e;
        e.Ajustes(std::string("[Inicio]\r\nActivado=") + c.activado + "\r\n");
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        EXPECT_EQ(f->Controles().casillaInicio->isChecked(), c.marcada) << c.activado;
        // Only a ticked box registers again; nothing else touches start at login.
        EXPECT_EQ(e.inicio.programa.has_value(), c.marcada) << c.activado;
        EXPECT_EQ(e.inicio.llamadas.empty(), !c.marcada) << c.activado;
        EXPECT_NE(e.LeerAjustes().find(std::string("Activado=") + c.despues + "\r\n"), std::string::npos)
            << c.activado;
    }
}

TEST(VentanaPrincipal, TheCheckBoxRegistersAndRecords) {
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    f->Controles().casillaInicio->click();
    EXPECT_EQ(e.inicio.programa, e.servicios.carpeta + "vorel");
    EXPECT_NE(e.LeerAjustes().find("[Inicio]\r\nActivado=1\r\n"), std::string::npos);
    f->Controles().casillaInicio->click();
    EXPECT_EQ(e.inicio.programa, std::nullopt);
    EXPECT_NE(e.LeerAjustes().find("Activado=0\r\n"), std::string::npos);
}

// Today's Moon is the picture of the Moon as it is now, not of the day: on
// 17/12/2026 it passes from about 42 % to 58 % lit between 0:30 and 23:30
// in Argentina, and the picture follows within the date.
TEST(VentanaPrincipal, TodaysMoonFollowsTheSkyWithinTheDay) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\nHoraOficial=0\r\n");
    e.reloj.desfase = std::chrono::hours(-3);
    e.reloj.Fijar(Momento(2026, 12, 17, 0, 30, 0));
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    std::vector<Casilla> vistas;
    for (int hora : {0, 23}) {
        e.reloj.Fijar(Momento(2026, 12, 17, hora, 30, 0));
        f->Refrescar();
        const double juliano = JulianoDeInstante(e.reloj.AhoraUniversal());
        ASSERT_TRUE(f->Controles().lunaSur->isVisible());
        EXPECT_EQ(f->Controles().lunaSur->CasillasVisibles(), std::vector<Casilla>{CasillaDelInstante(juliano)}) << hora;
        vistas.push_back(f->Controles().lunaSur->CasillasVisibles().at(0));
    }
    EXPECT_NE(vistas[0], vistas[1]);
}

TEST(VentanaPrincipal, ChoosingACountrySavesItAndChangesTheOffset) {
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText("Perú"));
    emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
    EXPECT_EQ(f->Controles().cajaHuso->text(), "-5");
    EXPECT_EQ(f->HemisferioActual(), Hemisferio::kSur);
    EXPECT_EQ(e.servicios.ajustes.Guardado(kAjustePais), "Per\u00fa");
    EXPECT_NE(e.LeerAjustes().find("\r\nPais=Per\xfa\r\n"), std::string::npos);
    f->Refrescar();
    EXPECT_TRUE(f->Controles().lunaSur->isVisible());
    EXPECT_FALSE(f->Controles().lunaNorte->isVisible());
}

TEST(VentanaPrincipal, ShowsTheNextFourPhasesInDateOrderAndTheDateLine) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    // kEnero2004 of ventana_consulta_test.cpp: worked out by hand from the phase series.
    const TablaMostrada esperada = {{{"Llena", "7/1/2004", "12hs 42min"},
                                     {"Menguante", "15/1/2004", "1hs 48min"},
                                     {"Nueva", "21/1/2004", "18hs 7min"},
                                     {"Creciente", "29/1/2004", "3hs 5min"}}};
    EXPECT_EQ(Mostrada(*f), esperada);
    EXPECT_EQ(f->Controles().lineaFecha->text(), "jueves 1 de enero del 2004   12:00:00");
    ASSERT_EQ(f->Controles().lunaSur->CasillasVisibles().size(), 1u);
}

TEST(VentanaPrincipal, EveryTickShowsWhatAFullRecomputationWould) {
    // Across midnight of the new year, second by second: the line and the
    // table move together, although the table is only recomputed on change.
    const struct {
        const char* pais;  // as the settings file holds it, in code page 1252
        int16_t huso;
    } paises[] = {{"Argentina", -3},
                  {"Espa\xf1"
                   "a",
                   2}};
    for (const auto& [pais, huso] : paises) {
        Entorno e;
        e.Ajustes(std::string("[Ajuste-Horario]\r\nPais=") + pais + "\r\n");
        e.reloj.Fijar(Momento(2023, 12, 31, 23, 59, 57));
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        ASSERT_EQ(f->HusoActual(), huso) << pais;
        for (int s = 0; s < 5; ++s) {
            const Instante ahora = e.reloj.Ahora();
            f->Refrescar();
            const Fecha hoy{std::chrono::floor<std::chrono::days>(ahora)};
            EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(hoy, huso)));
            EXPECT_EQ(f->Controles().lineaFecha->text().toStdString(), LineaFechaHora(ahora));
            EXPECT_EQ(f->FechaHoy(), hoy);
            e.reloj.Avanzar(std::chrono::seconds{1});
        }
        EXPECT_EQ(f->Controles().lineaFecha->text(), "lunes 1 de enero del 2024   00:00:01");
        EXPECT_EQ(f->FechaHoy(), *LeerFecha("1/1/2024"));
    }
}

// segundero wakes as each second of the wall clock begins, whatever the clock
// did since: set forwards by hours, back by a minute. Every tick shows what a
// full recomputation does, and re-aims the timer at the next second.
TEST(VentanaPrincipal, TheTimerTurnsWithTheWallClocksSecondAcrossJumps) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    e.reloj.Fijar(Momento(2023, 12, 31, 23, 59, 59));
    e.reloj.hasta = std::chrono::milliseconds{250};
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    EXPECT_FALSE(f->Controles().segundero->DelSistema());
    EXPECT_EQ(f->Controles().segundero->Espera(), std::chrono::milliseconds{250});
    const std::chrono::seconds saltos[] = {std::chrono::seconds{1}, std::chrono::hours{5},
                                           -std::chrono::minutes{1}, std::chrono::seconds{1},
                                           std::chrono::hours{24 * 40}};
    // Let the first, 250 ms away, fire; from then on the turns come quickly.
    e.reloj.hasta = std::chrono::milliseconds{1};
    QTest::qWait(300);
    int hasta = 0;
    for (const auto salto : saltos) {
        e.reloj.Avanzar(salto);
        // The next turn comes in a millisecond or three: the timer fires.
        e.reloj.hasta = std::chrono::milliseconds{hasta = hasta % 3 + 1};
        QTest::qWait(40);
        const Instante ahora = e.reloj.Ahora();
        const Fecha hoy{std::chrono::floor<std::chrono::days>(ahora)};
        EXPECT_EQ(f->Controles().lineaFecha->text().toStdString(), LineaFechaHora(ahora)) << salto.count();
        EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(hoy, -3))) << salto.count();
        EXPECT_TRUE(f->Controles().segundero->Activo());
        EXPECT_EQ(f->Controles().segundero->Espera(), std::chrono::milliseconds{hasta});
    }
}

// A new offset or country shows at once, not at the next second.
TEST(VentanaPrincipal, AChangeOfOffsetOrCountryShowsAtOnce) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    e.reloj.Fijar(Momento(2004, 1, 1, 12, 0, 0));
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    f->Controles().cajaHuso->setText("+2");
    EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(*LeerFecha("1/1/2004"), 2)));
    f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText("Perú"));
    emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
    EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(*LeerFecha("1/1/2004"), -5)));
    EXPECT_TRUE(f->Controles().lunaSur->isVisibleTo(f));  // the southern sky at once too
}

TEST(VentanaPrincipal, ATypedOffsetIsUsedFromTheNextTickAndNonsenseKeepsThePrevious) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    const struct {
        const char* texto;
        int16_t huso;
        bool ilegible;  // the box shows it is not understood
    } pasos[] = {{"+5", 5, false},    {"-", 5, true},      {"", 5, true},       {"99999", 5, true},
                 {"abc", 5, true},    {" -7 ", -7, false}, {"32767", -7, true}, {"-32768", -7, true},
                 {"-12", -12, false}, {"-13", -12, true},  {"3.5", -12, true},  {"1.5", -12, true},
                 {"+14", 14, false},  {"15", 14, true},    {"9999", 14, true},  {"+12", 12, false}};
    for (const auto& p : pasos) {
        f->Controles().cajaHuso->setText(p.texto);
        f->Refrescar();
        EXPECT_EQ(f->HusoActual(), p.huso) << p.texto;
        EXPECT_EQ(f->Controles().cajaHuso->property("ilegible").toBool(), p.ilegible) << p.texto;
        // The hint while the text cannot be read, otherwise what kind of offset it is.
        EXPECT_EQ(f->Controles().cajaHuso->toolTip(),
                  p.ilegible ? QString::fromStdString(AvisoHusoIlegible()) : ConsejoHusoFijo())
            << p.texto;
        EXPECT_EQ(Mostrada(*f), ComoSeMuestra(CalcularTablaFases(*LeerFecha("1/1/2004"), p.huso))) << p.texto;
    }
}

TEST(VentanaPrincipal, HoverLightsAButtonAndTheBareSurfacePutsAllLightsOut) {
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    using prueba::Raton;
    Raton(f->Controles().botonAyuda.zona, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    Raton(f->Controles().botonCerrar.zona, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(f->Controles().botonAyuda.encendido->isVisible());
    EXPECT_TRUE(f->Controles().botonCerrar.encendido->isVisible());
    EXPECT_FALSE(f->Controles().botonCalcular.encendido->isVisible());
    // A label takes its own moves: the lights stay.
    Raton(f->Controles().lineaFecha, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(f->Controles().botonAyuda.encendido->isVisible());
    Raton(f, QEvent::MouseMove, {200, 8}, Qt::NoButton, Qt::NoButton);
    for (const BotonImagen& b : f->Botones()) EXPECT_FALSE(b.encendido->isVisible());
}

TEST(VentanaPrincipal, DraggingTakesTheLeftButtonAloneOnTheSurface) {
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    using prueba::Raton;
    const QPoint inicio = f->pos();
    Raton(f, QEvent::MouseButtonPress, {100, 10}, Qt::RightButton, Qt::RightButton);
    Raton(f, QEvent::MouseMove, {130, 30}, Qt::NoButton, Qt::RightButton);
    Raton(f, QEvent::MouseButtonRelease, {130, 30}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(f->pos(), inicio);
    Raton(f, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    Raton(f, QEvent::MouseMove, {130, 30}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(f->pos(), inicio);
    Raton(f, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    Raton(f, QEvent::MouseMove, {130, 30}, Qt::NoButton, Qt::LeftButton);
    Raton(f, QEvent::MouseButtonRelease, {130, 30}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f->pos(), inicio + QPoint(30, 20));
}

TEST(VentanaPrincipal, EveryButtonClicksBeforeItActs) {
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    const QPoint lugar = f->pos();
    prueba::Clic(f->Controles().botonMaximizar.zona);
    EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>{"click.wav"});
    EXPECT_EQ(f->pos(), lugar);
    EXPECT_FALSE(f->isMinimized());

    prueba::Clic(f->Controles().botonAcerca.zona);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 2u);
    ASSERT_NE(e.ventanas.Cargada<AcercaDe>(), nullptr);
    EXPECT_EQ(f->pos(), QPoint(0, 0));  // the About box puts the main window in the corner

    prueba::Clic(f->Controles().botonAyuda.zona);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 3u);
    ASSERT_NE(e.ventanas.ayuda(), nullptr);
    EXPECT_TRUE(e.ventanas.ayuda()->texto->toPlainText().contains("No se encontró el archivo de ayuda"));
    EXPECT_NE(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);

    prueba::Clic(f->Controles().botonMinimizar.zona);
    EXPECT_EQ(e.sonidos.reproducidos.size(), 4u);
    EXPECT_TRUE(f->isMinimized());
}

TEST(VentanaPrincipal, TheHelpWindowClosesWithEscape) {
    Entorno e;
    VentanaAyuda* ayuda = e.ventanas.MostrarAyuda();
    // To the page, which has the keyboard: it scrolls, and passes Esc on.
    QTest::keyClick(ayuda->texto, Qt::Key_Down);
    EXPECT_TRUE(ayuda->isVisible());
    QTest::keyClick(ayuda->texto, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.ventanas.ayuda(), nullptr);
}

TEST(VentanaPrincipal, TheHelpWindowShowsTheProgramFoldersManual) {
    Entorno e;
    std::ofstream(e.Ruta("manual.hlp"))
        << "<h1>Ayuda de prueba</h1><p>Texto con acentos: fase creciente.</p>";
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    prueba::Clic(f->Controles().botonAyuda.zona);
    ASSERT_NE(e.ventanas.ayuda(), nullptr);
    EXPECT_TRUE(e.ventanas.ayuda()->texto->toPlainText().contains("Ayuda de prueba"));
}

// A program folder named in Latin-1 ("Programación" from an old archive):
// the manual is found there, and a tick in the box, which no autostart entry
// can name, leaves it unticked with nothing saved.
TEST(VentanaPrincipal, AProgramFolderThatIsNotUtf8) {
    QTemporaryDir base;
    const std::string carpeta = base.path().toStdString() + "/Programaci\xf3n/";
    ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0);
    std::ofstream(carpeta + "manual.hlp") << "<h1>Ayuda de prueba</h1>";
    Entorno e;
    Servicios servicios = e.servicios;
    servicios.carpeta = carpeta;
    servicios.ajustes = selvora::Ajustes(carpeta + "luna.cfg");
    Ventanas ventanas(servicios);
    VentanaPrincipal* f = ventanas.Mostrar<VentanaPrincipal>();
    prueba::Clic(f->Controles().botonAyuda.zona);
    ASSERT_NE(ventanas.ayuda(), nullptr);
    EXPECT_TRUE(ventanas.ayuda()->texto->toPlainText().contains("Ayuda de prueba"));
    f->Controles().casillaInicio->click();
    EXPECT_FALSE(f->Controles().casillaInicio->isChecked());
    EXPECT_EQ(e.inicio.programa, std::nullopt);
    EXPECT_EQ(servicios.ajustes.Guardado(kAjusteInicio), std::nullopt);
    ventanas.ayuda()->close();
    f->close();
    std::filesystem::remove_all(carpeta);  // a name the temporary folder's own clean-up cannot spell
}

TEST(VentanaPrincipal, ClosingUnloadsAndTheProgramEndsWithTheLastWindow) {
    Entorno e;
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    prueba::Clic(f->Controles().botonAcerca.zona);
    prueba::Clic(f->Controles().botonCerrar.zona);
    Procesar();
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    EXPECT_EQ(fin.count(), 0);  // the About box is still loaded
    e.ventanas.Cargada<AcercaDe>()->close();
    Procesar();
    EXPECT_EQ(fin.count(), 1);

    // Shown again, the main window is built afresh and reads the settings again.
    e.Ajustes("[Ajuste-Horario]\r\nPais=Portugal\r\n");
    VentanaPrincipal* otra = e.ventanas.Mostrar<VentanaPrincipal>();
    EXPECT_EQ(otra->Controles().cajaHuso->text(), "+1");
}

// What a second start of the program asks of the running one.
TEST(VentanaPrincipal, BroughtToTheFrontFromAnyState) {
    {  // minimised: restored
        Entorno e;
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        f->setWindowState(Qt::WindowMinimized);
        e.ventanas.TraerAlFrente();
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
        EXPECT_FALSE(f->windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(f->isVisible());
    }
    {  // only in the tray: the main window is loaded, the host stays
        Entorno e;
        e.Ajustes("[Inicio]\r\nActivado=1\r\n");
        e.ventanas.Mostrar<VentanaPrincipal>()->close();
        Procesar();
        ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        ASSERT_NE(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
        e.ventanas.TraerAlFrente();
        ASSERT_NE(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        EXPECT_TRUE(e.ventanas.Cargada<VentanaPrincipal>()->isVisible());
        EXPECT_NE(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
    }
    {  // the date window open in the main window's place: that one
        Entorno e;
        VentanaConsulta* consulta = e.ventanas.Mostrar<VentanaConsulta>();
        consulta->setWindowState(Qt::WindowMinimized);
        e.ventanas.TraerAlFrente();
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        EXPECT_FALSE(consulta->windowState() & Qt::WindowMinimized);
    }
}

// The name a control goes by for the keyboard's path: its caption, or the
// kind of control.
std::string Nombre(QWidget* w) {
    if (auto* boton = qobject_cast<QAbstractButton*>(w)) return boton->text().toStdString();
    if (qobject_cast<QComboBox*>(w)) return "lista";
    if (qobject_cast<QLineEdit*>(w)) return "caja";
    return w->metaObject()->className();
}

// The controls Tab visits from `primero`, until it comes back to it.
std::vector<std::string> Recorrido(QWidget* primero) {
    std::vector<std::string> nombres{Nombre(primero)};
    for (QWidget* w = primero->nextInFocusChain(); w != primero && nombres.size() < 40;
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(primero->window()) && w->isEnabled())
            nombres.push_back(Nombre(w));
    return nombres;
}

TEST(VentanaPrincipal, TabReachesEveryControlInOrder) {
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    EXPECT_EQ(Recorrido(f->Controles().selectorPais),
              (std::vector<std::string>{"lista", "caja", "Ejecutar automáticamente al iniciar la sesión",
                                        "Calcular Fase...", "Ayuda", "Acerca de...", "Minimizar", "Maximizar",
                                        "Cerrar", "selvora::ControlLuna"}));
    VentanaConsulta* consulta = e.ventanas.Mostrar<VentanaConsulta>();
    EXPECT_EQ(Recorrido(consulta->Controles().cajaFecha),
              (std::vector<std::string>{"caja", "lista", "caja", "Calcular", "Salir", "Minimizar",
                                        "Maximizar", "Cerrar"}));
}

// Space and Enter on a focused image button are a click, sound first; a
// screen reader sees a push button with its caption and a press action that
// works.
TEST(VentanaPrincipal, ImageButtonsAnswerTheKeyboardAndScreenReaders) {
    for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        Entorno e;
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        f->Controles().botonAcerca.zona->setFocus();
        QTest::keyClick(f->Controles().botonAcerca.zona, tecla);
        EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>{"click.wav"}) << tecla;
        EXPECT_NE(e.ventanas.Cargada<AcercaDe>(), nullptr) << tecla;
    }
    Entorno e;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    QAccessibleInterface* boton = QAccessible::queryAccessibleInterface(f->Controles().botonAyuda.zona);
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->role(), QAccessible::Button);
    EXPECT_EQ(boton->text(QAccessible::Name), "Ayuda");
    ASSERT_NE(boton->actionInterface(), nullptr);
    ASSERT_TRUE(boton->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    boton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pressed as it shows on the screen: down a moment, then up.
    for (int i = 0; i < 100 && e.sonidos.reproducidos.empty(); ++i) QTest::qWait(10);
    EXPECT_EQ(e.sonidos.reproducidos, std::vector<std::string>{"click.wav"});
    EXPECT_NE(e.ventanas.ayuda(), nullptr);
}

// What a screen reader reads of the main window: the boxes by their
// captions, the picture by what it shows, no background panel.
TEST(VentanaPrincipal, ScreenReadersReadCaptionsThePictureAndNoPanels) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    e.reloj.Fijar(Momento(2026, 12, 17, 12, 0, 0));  // the day of a first quarter
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    f->Refrescar();
    QAccessibleInterface* huso = QAccessible::queryAccessibleInterface(f->Controles().cajaHuso);
    EXPECT_EQ(huso->text(QAccessible::Name), "GMT");
    // A combo box is named by the label that points at it.
    QAccessibleInterface* pais = QAccessible::queryAccessibleInterface(f->Controles().selectorPais);
    const auto rotulos = pais->relations(QAccessible::Label);
    ASSERT_EQ(rotulos.size(), 1);
    EXPECT_EQ(rotulos.first().first->text(QAccessible::Name), "Ajuste horario según");

    QAccessibleInterface* luna = QAccessible::queryAccessibleInterface(f->Controles().lunaSur);
    EXPECT_EQ(luna->role(), QAccessible::Graphic);
    EXPECT_EQ(luna->text(QAccessible::Name), "La Luna hoy: cuarto creciente");

    // Every label a reader meets has something to say, row by row in the table.
    QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(f);
    std::vector<std::string> textos;
    for (int k = 0; k < ventana->childCount(); ++k) {
        QAccessibleInterface* hijo = ventana->child(k);
        if (hijo->role() != QAccessible::StaticText && hijo->role() != QAccessible::Pane) continue;
        if (hijo->state().invisible) continue;
        EXPECT_FALSE(hijo->text(QAccessible::Name).isEmpty()) << k;
        textos.push_back(hijo->text(QAccessible::Name).toStdString());
    }
    const TextosColumna primera = Mostrada(*f)[0];
    const std::vector<std::string> fila{primera.nombre, primera.fecha, primera.hora};
    EXPECT_NE(std::search(textos.begin(), textos.end(), fila.begin(), fila.end()), textos.end())
        << testing::PrintToString(textos);
}

}  // namespace
}  // namespace selvora
