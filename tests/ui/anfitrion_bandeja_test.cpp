#include "ui/anfitrion_bandeja.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "calc/phases/tabla_fases.h"
#include "entorno.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::Entorno;
using prueba::Momento;
using prueba::Procesar;

// Which tray picture an icon shows, told by its pixels.
std::string ArteDe(const QIcon& icono) {
    const QImage imagen = icono.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char* nombre : {"bandeja_nueva", "bandeja_izquierda", "bandeja_llena", "bandeja_derecha"})
        if (QImage(QString(":/arte/") + nombre + ".png").convertToFormat(QImage::Format_ARGB32) == imagen)
            return nombre;
    return "?";
}

// Settings with start at login on and `pais` as CP1252 bytes (null: no country).
std::string AjustesActivados(const char* pais) {
    std::string s = "[Inicio]\r\nActivado=1\r\n";
    if (pais) s += std::string("[Ajuste-Horario]\r\nPais=") + pais + "\r\n";
    return s;
}

// The tool-tip without its time ("25/1/2024  Luna Llena"): the date and the
// phase are what these tests follow; the time is the table's (below).
std::string SinHora(const std::string& consejo) {
    return std::regex_replace(consejo, std::regex(" [0-9]+hs [0-9]+min  "), "  ");
}

// A left click on the icon, as the tray reports it.
void PulsarIcono(Entorno& e) {
    emit e.bandeja.Pulsada();
    QCoreApplication::processEvents();
}

TEST(AnfitrionBandeja, TheIconAndToolTipNameTheNextPhaseAsSeenFromTheCountry) {
    // The name follows the phase; the lit half follows the hemisphere. The
    // offset moves the date: the first quarter of 17/1/2024 21:54 at GMT-6
    // falls on the 18th from GMT-3 on.
    // Expected: 2024's phases in tests/calc/datos/ at the country table's offsets; lit side by hemisphere.
    const struct {
        const char* pais;  // CP1252; null: none saved
        Instante ahora;
        const char* tip;
        const char* arte;
    } casos[] = {
        // clang-format off
        {"Per\xfa",            Momento(2024, 1, 12, 9, 0, 0), "17/1/2024  Cuarto Creciente", "bandeja_izquierda"},
        {"Argentina",          Momento(2024, 1, 12, 9, 0, 0), "18/1/2024  Cuarto Creciente", "bandeja_izquierda"},
        {"Guatemala",          Momento(2024, 1, 12, 9, 0, 0), "17/1/2024  Cuarto Creciente", "bandeja_derecha"},
        {"Espa\xf1" "a",       Momento(2024, 1, 12, 9, 0, 0), "18/1/2024  Cuarto Creciente", "bandeja_derecha"},
        {"Narnia",             Momento(2024, 1, 12, 9, 0, 0), "18/1/2024  Cuarto Creciente", "bandeja_derecha"},
        {"espa\xf1" "a",       Momento(2024, 1, 12, 9, 0, 0), "18/1/2024  Cuarto Creciente", "bandeja_derecha"},
        {nullptr,              Momento(2024, 1, 12, 9, 0, 0), "18/1/2024  Cuarto Creciente", "bandeja_derecha"},
        {"Argentina",          Momento(2024, 1, 1, 9, 0, 0),  "4/1/2024  Cuarto Menguante",  "bandeja_derecha"},
        {"Guatemala",          Momento(2024, 1, 1, 9, 0, 0),  "3/1/2024  Cuarto Menguante",  "bandeja_izquierda"},
        {"Chile",              Momento(2024, 1, 10, 9, 0, 0), "11/1/2024  Luna Nueva",       "bandeja_nueva"},
        {"Portugal",           Momento(2024, 1, 20, 9, 0, 0), "25/1/2024  Luna Llena",       "bandeja_llena"},
        // clang-format on
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.pais ? c.pais : "(none)") + " " + c.tip;
        Entorno e;
        e.Ajustes(AjustesActivados(c.pais));
        e.reloj.Fijar(c.ahora);
        AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
        ASSERT_NE(host, nullptr) << caso;
        EXPECT_TRUE(e.bandeja.llamadas.empty()) << caso;  // the first icon comes with the first tick
        host->Refrescar();
        ASSERT_TRUE(e.bandeja.Visible()) << caso;
        EXPECT_EQ(SinHora(e.bandeja.consejo), c.tip) << caso;
        EXPECT_EQ(ArteDe(e.bandeja.icono), c.arte) << caso;
    }
}

// The tool-tip, and so the first line of the icon's menu on GNOME, gives
// the phase's time as the main window's table writes it.
TEST(AnfitrionBandeja, TheToolTipGivesThePhasesTimeAsTheTable) {
    Entorno e;
    e.Ajustes(AjustesActivados("Argentina"));
    e.reloj.Fijar(Momento(2024, 1, 12, 9, 0, 0));
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    std::string creciente;
    for (const ColumnaFase& columna : CalcularTablaFases(host->FechaHoy(), Huso(-3)))
        if (columna.fase == Fase::kCreciente) creciente = Textos(columna).fecha + " " + Textos(columna).hora;
    ASSERT_EQ(creciente.rfind("18/1/2024 ", 0), 0u) << creciente;
    EXPECT_EQ(e.bandeja.consejo, creciente + "  Cuarto Creciente");
}

TEST(AnfitrionBandeja, KeepsTheDayOfAPhaseUntilMidnightAndMovesOnWithoutReloading) {
    // Full moon on 25/1/2024 at 14:56 in Argentina.
    Entorno e;
    e.Ajustes(AjustesActivados("Argentina"));
    e.reloj.Fijar(Momento(2024, 1, 25, 15, 0, 0));
    e.reloj.hasta = std::chrono::milliseconds{400};
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    // Aimed at the wall clock's next second, not a second after the load.
    EXPECT_TRUE(host->segundero->Activo());
    EXPECT_EQ(host->segundero->Espera(), std::chrono::milliseconds{400});
    host->Refrescar();
    EXPECT_EQ(SinHora(e.bandeja.consejo), "25/1/2024  Luna Llena");
    e.reloj.Fijar(Momento(2024, 1, 25, 23, 59, 59));
    host->Refrescar();
    EXPECT_EQ(SinHora(e.bandeja.consejo), "25/1/2024  Luna Llena");
    e.reloj.Avanzar(std::chrono::seconds{1});
    host->Refrescar();
    EXPECT_EQ(host->FechaHoy(), *LeerFecha("26/1/2024"));
    EXPECT_EQ(SinHora(e.bandeja.consejo), "2/2/2024  Cuarto Menguante");
    EXPECT_EQ(ArteDe(e.bandeja.icono), "bandeja_derecha");
    EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), host);
    // The timer keeps turning with the second by itself.
    e.reloj.hasta = std::chrono::milliseconds{1};
    QTest::qWait(450);
    EXPECT_TRUE(host->segundero->Activo());
    EXPECT_EQ(host->segundero->Espera(), std::chrono::milliseconds{1});
}

TEST(AnfitrionBandeja, HandsTheTrayOnlyChangesAndGivesARestartedTrayTheIconBack) {
    Entorno e;
    e.Ajustes(AjustesActivados("Argentina"));
    e.reloj.Fijar(Momento(2024, 1, 12, 23, 59, 50));
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    const size_t primeras = e.bandeja.llamadas.size();
    for (int s = 0; s < 5; ++s) {
        e.reloj.Avanzar(std::chrono::seconds{1});
        host->Refrescar();
    }
    EXPECT_EQ(e.bandeja.llamadas.size(), primeras);  // the same icon and tool-tip: nothing reached the tray

    e.bandeja.Reiniciar();
    e.reloj.Fijar(Momento(2024, 1, 18, 12, 0, 0));  // and the next phase changed meanwhile
    host->Refrescar();
    ASSERT_TRUE(e.bandeja.Visible());
    EXPECT_EQ(SinHora(e.bandeja.consejo), "18/1/2024  Cuarto Creciente");
    e.reloj.Fijar(Momento(2024, 1, 19, 12, 0, 0));
    host->Refrescar();
    EXPECT_EQ(SinHora(e.bandeja.consejo), "25/1/2024  Luna Llena");
    EXPECT_EQ(ArteDe(e.bandeja.icono), "bandeja_llena");

    // A date beyond the calculable years leaves the icon as it was.
    e.reloj.Fijar(Momento(9999, 12, 31, 12, 0, 0));
    const size_t antes = e.bandeja.llamadas.size();
    host->Refrescar();
    EXPECT_EQ(e.bandeja.llamadas.size(), antes);
    EXPECT_EQ(SinHora(e.bandeja.consejo), "25/1/2024  Luna Llena");
}

// Start at login as "1" exactly, or a phase notice on, keeps the host loaded.
TEST(AnfitrionBandeja, StartAtLoginOrANoticeKeepsTheHostLoaded) {
    const struct {
        const char* ajustes;
        bool cargado;
    } casos[] = {
        {"[Inicio]\r\nActivado=1\r\n", true},
        {"[Inicio]\r\nActivado=0\r\n", false},
        {"[Inicio]\r\nActivado=01\r\n", false},
        {"[Inicio]\r\nActivado=\r\n", false},
        {"[Inicio]\r\nActivado=abc\r\n", false},
        {"[Ajuste-Horario]\r\nPais=Chile\r\n", false},
        {"", false},
        {"[Inicio]\r\nActivado=0\r\n[Avisos]\r\nAlLlegar=1\r\n", true},
        {"[Avisos]\r\nDiaAntes=1\r\n", true},
        {"[Avisos]\r\nAlLlegar=0\r\nDiaAntes=0\r\n", false},
    };
    for (const auto& c : casos) {
        Entorno e;
        e.Ajustes(c.ajustes);
        QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
        AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
        Procesar();
        EXPECT_EQ(host != nullptr, c.cargado) << c.ajustes;
        EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>() != nullptr, c.cargado) << c.ajustes;
        // Giving up, the host shows the main window and removes the icon.
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>() != nullptr, !c.cargado) << c.ajustes;
        const bool quitado = !e.bandeja.llamadas.empty() && e.bandeja.llamadas.back() == "Quitar";
        EXPECT_EQ(quitado, !c.cargado) << c.ajustes;
        EXPECT_EQ(fin.count(), 0) << c.ajustes;
    }
}

TEST(AnfitrionBandeja, ALeftClickOnTheIconShowsTheMainWindowAndAnUnloadedHostHearsNoMore) {
    Entorno e;
    e.Ajustes(AjustesActivados("Chile"));
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    // Which of the tray's events count as a click is BandejaQt's to say (platform tests).
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    PulsarIcono(e);
    VentanaPrincipal* f = e.ventanas.Cargada<VentanaPrincipal>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), host);  // the host and its icon stay
    EXPECT_TRUE(e.bandeja.Visible());

    f->showMinimized();
    PulsarIcono(e);
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
    EXPECT_TRUE(f->isMinimized());

    // Unticked and closed, the host goes: the icon's clicks reach nobody.
    f->Controles().casillaInicio->click();
    f->close();
    Procesar();
    ASSERT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
    PulsarIcono(e);
    emit e.bandeja.MostrarPedido();
    Procesar();
    EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
}

// The two ways the main window closes: its close glyph, and the window manager.
void CerrarConGlifo(VentanaPrincipal* f) {
    prueba::Clic(f->Controles().botonCerrar.zona);
}
void CerrarConGestor(VentanaPrincipal* f) {
    f->close();
}

TEST(AnfitrionBandeja, ClosingTickedLeavesTheHostUntickedEndsTheProgram) {
    for (void (*cerrar)(VentanaPrincipal*) : {CerrarConGlifo, CerrarConGestor}) {
        Entorno e;
        e.Ajustes(AjustesActivados("Chile"));
        QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        ASSERT_TRUE(f->Controles().casillaInicio->isChecked());
        cerrar(f);
        Procesar();
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        AnfitrionBandeja* host = e.ventanas.Cargada<AnfitrionBandeja>();
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(fin.count(), 0);
        host->Refrescar();
        ASSERT_TRUE(e.bandeja.Visible());

        // Back from the icon and closed again, ticked: the same host stays.
        PulsarIcono(e);
        ASSERT_NE(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        cerrar(e.ventanas.Cargada<VentanaPrincipal>());
        Procesar();
        EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), host);
        EXPECT_EQ(fin.count(), 0);

        // Back again, unticked and closed: no icon, no host, no program.
        PulsarIcono(e);
        VentanaPrincipal* otra = e.ventanas.Cargada<VentanaPrincipal>();
        ASSERT_NE(otra, nullptr);
        otra->Controles().casillaInicio->click();
        cerrar(otra);
        Procesar();
        EXPECT_FALSE(e.bandeja.Visible());
        EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
        EXPECT_EQ(fin.count(), 1);
    }
}

// Start at login off and a phase notice on: closing the main window keeps
// the program in the notification area (minimised while there is none), so
// the notice can come; "Salir" still ends it.
TEST(AnfitrionBandeja, ClosingWithANoticeOnKeepsTheProgramForTheNotices) {
    for (const bool hayArea : {true, false}) {
        Entorno e;
        e.Ajustes("[Ajuste-Horario]\r\nPais=Chile\r\n[Avisos]\r\nAlLlegar=1\r\n");
        e.bandeja.hayArea = hayArea;
        QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        ASSERT_FALSE(f->Controles().casillaInicio->isChecked());
        CerrarConGlifo(f);
        Procesar();
        AnfitrionBandeja* host = e.ventanas.Cargada<AnfitrionBandeja>();
        ASSERT_NE(host, nullptr) << hayArea;
        EXPECT_EQ(fin.count(), 0) << hayArea;
        if (hayArea) {
            EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
            host->Refrescar();
            EXPECT_TRUE(e.bandeja.Visible());
        } else {
            ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
            EXPECT_TRUE(f->isMinimized());
        }
        // How the program starts at login is left as it was.
        EXPECT_EQ(e.servicios.ajustes.Guardado(kAjusteInicio), std::nullopt) << hayArea;
        emit e.bandeja.SalirPedido();
        Procesar();
        EXPECT_EQ(fin.count(), 1) << hayArea;
    }
}

TEST(AnfitrionBandeja, AHostThatGivesUpWhileTheMainWindowClosesBringsItBack) {
    // The box is ticked but the settings no longer say so (edited by hand, or
    // not writable): the host gives up, and a new main window takes its place.
    Entorno e;
    e.Ajustes(AjustesActivados("Chile"));
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    ASSERT_TRUE(f->Controles().casillaInicio->isChecked());
    e.Ajustes("[Inicio]\r\nActivado=0\r\n");
    CerrarConGlifo(f);
    Procesar();
    VentanaPrincipal* nueva = e.ventanas.Cargada<VentanaPrincipal>();
    ASSERT_NE(nueva, nullptr);
    EXPECT_NE(nueva, f);
    EXPECT_TRUE(nueva->isVisible());
    EXPECT_FALSE(nueva->Controles().casillaInicio->isChecked());
    EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
    EXPECT_EQ(fin.count(), 0);
}

// Every size a tray asks for, each the phase's own picture at that size.
TEST(AnfitrionBandeja, TheIconComesAtEveryTraySize) {
    Entorno e;
    e.Ajustes(AjustesActivados("Chile"));
    e.reloj.Fijar(Momento(2024, 1, 20, 9, 0, 0));  // next: the full moon of the 25th
    AnfitrionBandeja* host = e.ventanas.CargarAnfitrion();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    const QIcon icono = e.bandeja.icono;
    QList<QSize> lados = icono.availableSizes();
    std::sort(lados.begin(), lados.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(lados,
              (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {44, 44}, {48, 48}, {64, 64}, {96, 96}}));
    const QImage grande = icono.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grande, QImage(":/arte/bandeja_llena_48.png").convertToFormat(QImage::Format_ARGB32));
}

// A country chosen in the main window's list, as a person chooses it.
void Elegir(VentanaPrincipal* f, const char* pais) {
    f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText(QString::fromUtf8(pais)));
    emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
}

TEST(AnfitrionBandeja, ClosingIntoTheLoadedHostTakesTheNewCountry) {
    // The first quarter of 17/1/2024 21:54 GMT-6 falls on the 17th in
    // Guatemala and on the 18th in Spain, where the north sees the other half lit.
    Entorno e;
    e.Ajustes(AjustesActivados("Guatemala"));
    e.reloj.Fijar(Momento(2024, 1, 12, 9, 0, 0));
    CerrarConGlifo(e.ventanas.Mostrar<VentanaPrincipal>());
    Procesar();
    AnfitrionBandeja* host = e.ventanas.Cargada<AnfitrionBandeja>();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    EXPECT_EQ(SinHora(e.bandeja.consejo), "17/1/2024  Cuarto Creciente");

    PulsarIcono(e);
    VentanaPrincipal* f = e.ventanas.Cargada<VentanaPrincipal>();
    ASSERT_NE(f, nullptr);
    Elegir(f, "Perú");
    CerrarConGlifo(f);
    Procesar();
    ASSERT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), host);
    EXPECT_EQ(host->HusoActual(), -5);
    EXPECT_EQ(host->HemisferioActual(), Hemisferio::kSur);
    // At once, not a second later.
    EXPECT_EQ(SinHora(e.bandeja.consejo), "17/1/2024  Cuarto Creciente");
    EXPECT_EQ(ArteDe(e.bandeja.icono), "bandeja_izquierda");

    PulsarIcono(e);
    f = e.ventanas.Cargada<VentanaPrincipal>();
    Elegir(f, "España");
    CerrarConGlifo(f);
    Procesar();
    EXPECT_EQ(SinHora(e.bandeja.consejo), "18/1/2024  Cuarto Creciente");
    EXPECT_EQ(ArteDe(e.bandeja.icono), "bandeja_derecha");
}

TEST(AnfitrionBandeja, TheMenuShowsTheWindowOrEndsTheProgramLeavingTheSettings) {
    Entorno e;
    e.Ajustes(AjustesActivados("Chile"));
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    CerrarConGlifo(e.ventanas.Mostrar<VentanaPrincipal>());
    Procesar();
    AnfitrionBandeja* host = e.ventanas.Cargada<AnfitrionBandeja>();
    ASSERT_NE(host, nullptr);
    host->Refrescar();

    emit e.bandeja.MostrarPedido();
    VentanaPrincipal* f = e.ventanas.Cargada<VentanaPrincipal>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(e.bandeja.Visible());  // the host and its icon stay

    // Quitting writes nothing, with the main window open or not.
    const std::string ajustes = e.LeerAjustes();
    const std::vector<std::string> registro = e.inicio.llamadas;
    emit e.bandeja.SalirPedido();
    EXPECT_EQ(fin.count(), 1);
    EXPECT_FALSE(e.bandeja.Visible());
    EXPECT_EQ(e.LeerAjustes(), ajustes);
    EXPECT_EQ(e.inicio.llamadas, registro);
    EXPECT_TRUE(e.inicio.programa.has_value());
}

// With no notification area a close into it would leave a running program
// with nothing on the screen: the main window is minimised instead, the host
// waits for an area, and the close goes through once the icon is there.
TEST(AnfitrionBandeja, WithNoAreaClosingTickedMinimisesUntilTheIconIsThere) {
    for (void (*cerrar)(VentanaPrincipal*) : {CerrarConGlifo, CerrarConGestor}) {
        Entorno e;
        e.Ajustes(AjustesActivados("Chile"));
        e.bandeja.hayArea = false;
        QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        cerrar(f);
        Procesar();
        ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
        EXPECT_TRUE(f->isMinimized());
        EXPECT_TRUE(f->EsperaLaBandeja());
        AnfitrionBandeja* host = e.ventanas.Cargada<AnfitrionBandeja>();
        ASSERT_NE(host, nullptr);

        // Ticks without an area: the icon is refused, the window waits.
        host->Refrescar();
        host->Refrescar();
        Procesar();
        EXPECT_EQ(e.bandeja.llamadas, (std::vector<std::string>{"Mostrar rechazado", "Mostrar rechazado"}));
        ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
        EXPECT_TRUE(f->isMinimized());

        // A tray appears: the icon comes, and the window goes into it.
        e.bandeja.hayArea = true;
        host->Refrescar();
        Procesar();
        EXPECT_TRUE(e.bandeja.Visible());
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
        EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), host);
        EXPECT_EQ(fin.count(), 0);

        // Back from the icon, it closes into the tray at once.
        PulsarIcono(e);
        VentanaPrincipal* otra = e.ventanas.Cargada<VentanaPrincipal>();
        ASSERT_NE(otra, nullptr);
        cerrar(otra);
        Procesar();
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr);
    }
}

TEST(AnfitrionBandeja, AWindowBroughtBackWhileWaitingStaysWhenTheAreaAppears) {
    // A second start of the program brings the waiting window back: it is in
    // use again, and a tray that appears then only gets the icon.
    Entorno e;
    e.Ajustes(AjustesActivados("Chile"));
    e.bandeja.hayArea = false;
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    CerrarConGlifo(f);
    Procesar();
    ASSERT_TRUE(f->EsperaLaBandeja());
    e.ventanas.TraerAlFrente();
    EXPECT_FALSE(f->isMinimized());
    EXPECT_FALSE(f->EsperaLaBandeja());
    e.bandeja.hayArea = true;
    AnfitrionBandeja* host = e.ventanas.Cargada<AnfitrionBandeja>();
    ASSERT_NE(host, nullptr);
    host->Refrescar();
    Procesar();
    EXPECT_TRUE(e.bandeja.Visible());
    ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isMinimized());
}

TEST(AnfitrionBandeja, WithNoAreaAnUntickedCloseOrTheDateWindowStillCloseTheMainWindow) {
    // Unticked, the program ends; ticked, "Calcular Fase..." still gives the
    // main window's place to the date window, which stays on the screen.
    for (const bool haciaConsulta : {false, true}) {
        Entorno e;
        e.Ajustes(AjustesActivados("Chile"));
        e.bandeja.hayArea = false;
        QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
        VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
        if (haciaConsulta) {
            prueba::Clic(f->Controles().botonCalcular.zona);
        } else {
            f->Controles().casillaInicio->click();
            CerrarConGlifo(f);
        }
        Procesar();
        EXPECT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), nullptr) << haciaConsulta;
        if (haciaConsulta) {
            ASSERT_NE(e.ventanas.Cargada<VentanaConsulta>(), nullptr);
            EXPECT_TRUE(e.ventanas.Cargada<VentanaConsulta>()->isVisible());
            EXPECT_EQ(fin.count(), 0);
        } else {
            EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
            EXPECT_EQ(fin.count(), 1);
        }
    }
}

TEST(AnfitrionBandeja, WithNoAreaAHostThatGivesUpLeavesTheMainWindowShown) {
    // Ticked, but the settings say start at login is off: no host to wait
    // in, so the window stays as it is rather than wait for nobody.
    Entorno e;
    e.Ajustes(AjustesActivados("Chile"));
    e.bandeja.hayArea = false;
    QSignalSpy fin(&e.ventanas, &Ventanas::SinVentanas);
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    e.Ajustes("[Inicio]\r\nActivado=0\r\n");
    CerrarConGlifo(f);
    Procesar();
    ASSERT_EQ(e.ventanas.Cargada<VentanaPrincipal>(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isMinimized());
    EXPECT_FALSE(f->EsperaLaBandeja());
    EXPECT_EQ(e.ventanas.Cargada<AnfitrionBandeja>(), nullptr);
    EXPECT_EQ(fin.count(), 0);
}

}  // namespace
}  // namespace selvora
