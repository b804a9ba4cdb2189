/*
 * Tests the about box: its fixed texts, the keys that close it, and its system-information button,
 * which starts a desktop program or shows a message. Each case builds a fresh Entorno, shows the
 * box through its ventanas, and reads back what its lanzador started (iniciados) and what its
 * mensajes showed (mostrados). The last test drives the real LanzadorQt with touch, to check that
 * arguments reach the program unchanged.
 */
#include "ui/acerca_de.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include "entorno.h"
#include "ui/servicios_qt.h"

namespace selvora {
namespace {

using prueba::Entorno;

TEST(AcercaDe, ShowsItsTexts) {
    Entorno e;
    AcercaDe* a = e.ventanas.Mostrar<AcercaDe>();
    EXPECT_EQ(a->windowTitle(), "Acerca de Selvora");
    EXPECT_EQ(a->etiquetaTitulo->text(), "Selvora");
    EXPECT_EQ(a->etiquetaVersion->text(), "Versión 1.0");
    EXPECT_EQ(
        a->etiquetaDescripcion->text(),
        "  Este programa fue implementado utilizando algunas fórmulas del libro de Jean Meeus (Astronomical "
        "Formulae for Calculators).\n\n  Muestra gráficamente y en tiempo real la fase actual de la Luna "
        "según el país (y el huso horario).\n\n  También cuenta con la posibilidad de calcular, mostrar y "
        "desplegar las fases siguientes a una fecha dada.");
    // The rights label spans exactly two lines: one line break.
    EXPECT_EQ(a->etiquetaDerechos->text().count('\n'), 1);
    EXPECT_EQ(a->botonInfoSistema->text(), "&Info. del sistema...");
}

TEST(AcercaDe, EnterAndEscapeCloseIt) {
    // Enter closes the box also after "Info. del sistema..." had the focus;
    // Space there still asks for the system information.
    for (bool enInfo : {false, true}) {
        // A fresh Entorno for each key and focus, so a box closed in one pass cannot hide a
        // failure in the next.
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            Entorno e;
            AcercaDe* a = e.ventanas.Mostrar<AcercaDe>();
            // The key goes to the widget with the focus: the button when enInfo is set, otherwise
            // the box itself.
            QWidget* foco = enInfo ? static_cast<QWidget*>(a->botonInfoSistema) : a;
            if (enInfo) a->botonInfoSistema->setFocus();
            QTest::keyClick(foco, tecla);
            // Runs pending deferred deletions, so a box closed through deleteLater is really gone
            // before Cargada is asked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(e.ventanas.Cargada<AcercaDe>(), nullptr) << tecla << " " << enInfo;
            EXPECT_TRUE(e.mensajes.mostrados.empty()) << tecla << " " << enInfo;
            EXPECT_TRUE(e.lanzador.iniciados.empty()) << tecla << " " << enInfo;
        }
    }
    Entorno e;
    AcercaDe* a = e.ventanas.Mostrar<AcercaDe>();
    a->botonInfoSistema->setFocus();
    QTest::keyClick(a->botonInfoSistema, Qt::Key_Space);
    // Space presses the button: exactly one of the two outcomes, a started program or a message,
    // and the box stays open.
    EXPECT_EQ(e.mensajes.mostrados.size() + e.lanzador.iniciados.size(), 1u);
    EXPECT_NE(e.ventanas.Cargada<AcercaDe>(), nullptr);
}

TEST(AcercaDe, SystemInformationFromADesktopProgramOrTheMessage) {
    {
        Entorno e;
        AcercaDe* a = e.ventanas.Mostrar<AcercaDe>();
        // Two clicks give the same message twice: the answer is given again on each press.
        a->botonInfoSistema->click();
        a->botonInfoSistema->click();
        // None installed: said so, not as if it were for the moment.
        EXPECT_EQ(e.mensajes.mostrados,
                  std::vector<std::string>(
                      2, "Selvora: No hay ningún programa de información del sistema instalado"));
        EXPECT_TRUE(e.lanzador.iniciados.empty());
    }
    {
        Entorno e;
        // Both are found, yet kinfocenter is started: the search order decides, not the order
        // enRuta lists them in.
        e.lanzador.enRuta = {"gnome-system-monitor", "kinfocenter"};
        e.ventanas.Mostrar<AcercaDe>()->botonInfoSistema->click();
        EXPECT_EQ(e.lanzador.iniciados, std::vector<std::string>{"/usr/bin/kinfocenter"});
        EXPECT_TRUE(e.mensajes.mostrados.empty());
    }
    {
        Entorno e;
        e.lanzador.enRuta = {"hardinfo"};
        // With arrancan false every Iniciar call fails, so a found program still ends in the "not
        // available now" message.
        e.lanzador.arrancan = false;  // found, but it does not start
        e.ventanas.Mostrar<AcercaDe>()->botonInfoSistema->click();
        EXPECT_EQ(e.mensajes.mostrados,
                  std::vector<std::string>{
                      "Selvora: La información del sistema no está disponible en este momento"});
    }
}

// The session's own desktop comes first where its program is there; what is
// missing is passed over, and elsewhere the tools keep their order.
TEST(AcercaDe, TheDesktopsOwnSystemInformationFirst) {
    const std::vector<std::string> todos{"gnome-control-center", "kinfocenter", "hardinfo",
                                         "gnome-system-monitor", "xfce4-taskmanager"};
    // One case: the session's desktop string, the programs found on the path, and the one command
    // line expected, or null for none started and one message shown.
    const struct {
        const char* escritorio;
        std::vector<std::string> enRuta;
        const char* iniciado;
    } casos[] = {
        {"GNOME", todos, "/usr/bin/gnome-control-center [info-overview]"},
        {"ubuntu:GNOME", todos, "/usr/bin/gnome-control-center [info-overview]"},
        {"GNOME-Classic:GNOME", todos, "/usr/bin/gnome-control-center [info-overview]"},
        {"Unity", todos, "/usr/bin/gnome-control-center [info-overview]"},
        {"GNOME", {"gnome-system-monitor", "hardinfo"}, "/usr/bin/hardinfo"},
        {"KDE", todos, "/usr/bin/kinfocenter"},
        {"kde", todos, "/usr/bin/kinfocenter"},
        {"KDE", {"gnome-control-center", "xfce4-taskmanager"}, "/usr/bin/xfce4-taskmanager"},
        // Elsewhere GNOME's Settings is not the desktop's, and is not started.
        {"XFCE", todos, "/usr/bin/hardinfo"},
        {"", todos, "/usr/bin/hardinfo"},
        {"X-GNOME", todos, "/usr/bin/hardinfo"},
        {"", {"gnome-control-center"}, nullptr},
    };
    // For example, "KDE" with only gnome-control-center and xfce4-taskmanager on the path:
    // kinfocenter is missing and GNOME's page is skipped outside GNOME, so xfce4-taskmanager is
    // started.
    for (const auto& caso : casos) {
        Entorno e;
        e.lanzador.escritorio = caso.escritorio;
        e.lanzador.enRuta = caso.enRuta;
        e.ventanas.Mostrar<AcercaDe>()->botonInfoSistema->click();
        if (caso.iniciado) {
            EXPECT_EQ(e.lanzador.iniciados, std::vector<std::string>{caso.iniciado}) << caso.escritorio;
            EXPECT_TRUE(e.mensajes.mostrados.empty()) << caso.escritorio;
        } else {
            EXPECT_TRUE(e.lanzador.iniciados.empty()) << caso.escritorio;
            EXPECT_EQ(e.mensajes.mostrados.size(), 1u) << caso.escritorio;
        }
    }
    // GNOME's page that does not start gives way to the next program.
    Entorno e;
    e.lanzador.escritorio = "GNOME";
    e.lanzador.enRuta = todos;
    // Nothing starts, so every candidate is tried in turn: GNOME's page first, then the other four
    // programs, five attempts in all, then one message.
    e.lanzador.arrancan = false;
    e.ventanas.Mostrar<AcercaDe>()->botonInfoSistema->click();
    EXPECT_EQ(e.lanzador.iniciados.front(), "/usr/bin/gnome-control-center [info-overview]");
    EXPECT_EQ(e.lanzador.iniciados.size(), 5u);
    EXPECT_EQ(e.mensajes.mostrados.size(), 1u);
}

// Arguments reach the program each as one word, as written: no shell splits
// them at blanks or runs what they quote.
TEST(LanzadorQt, HandsEachArgumentOverAsItIs) {
    // The folder and the files touch makes in it are removed when the test ends.
    QTemporaryDir carpeta;
    const std::string base = carpeta.path().toStdString() + "/";
    // Each name holds blanks, a semicolon, a redirection, a command substitution or quotes; a
    // shell would split them, or create files named inyectado or sustituido.
    const std::vector<std::string> nombres{base + "con blancos; echo x >inyectado",
                                           base + "$(echo sustituido)", base + "'comillas\"*"};
    LanzadorQt lanzador;
    const std::string touch = lanzador.BuscarEnRuta("touch");
    ASSERT_FALSE(touch.empty());
    ASSERT_TRUE(lanzador.Iniciar(touch, nombres));
    // touch makes them in order: the last one there means all are.
    for (int i = 0; i < 500 && !QFileInfo::exists(QString::fromStdString(nombres.back())); ++i)
        QTest::qWait(10);
    // The folder must hold exactly the three names as written; any file made by shell expansion
    // would show here as an extra entry.
    QStringList hechos = QDir(carpeta.path()).entryList(QDir::Files);
    hechos.sort();
    QStringList esperados;
    for (const std::string& n : nombres) esperados << QFileInfo(QString::fromStdString(n)).fileName();
    esperados.sort();
    EXPECT_EQ(hechos, esperados);
    // A path that does not exist makes Iniciar return false.
    EXPECT_FALSE(lanzador.Iniciar(base + "no-existe", {}));
}

}  // namespace
}  // namespace selvora
