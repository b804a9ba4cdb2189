#include "ui/acerca_de.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QTest>

#include "entorno.h"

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
    EXPECT_EQ(a->etiquetaDerechos->text().count('\n'), 1);
    EXPECT_EQ(a->botonInfoSistema->text(), "&Info. del sistema...");
}

TEST(AcercaDe, EnterAndEscapeCloseIt) {
    // Enter closes the box also after "Info. del sistema..." had the focus;
    // Space there still asks for the system information.
    for (bool enInfo : {false, true}) {
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            Entorno e;
            AcercaDe* a = e.ventanas.Mostrar<AcercaDe>();
            QWidget* foco = enInfo ? static_cast<QWidget*>(a->botonInfoSistema) : a;
            if (enInfo) a->botonInfoSistema->setFocus();
            QTest::keyClick(foco, tecla);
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
    EXPECT_EQ(e.mensajes.mostrados.size() + e.lanzador.iniciados.size(), 1u);
    EXPECT_NE(e.ventanas.Cargada<AcercaDe>(), nullptr);
}

TEST(AcercaDe, SystemInformationFromADesktopProgramOrTheMessage) {
    {
        Entorno e;
        AcercaDe* a = e.ventanas.Mostrar<AcercaDe>();
        a->botonInfoSistema->click();
        a->botonInfoSistema->click();
        EXPECT_EQ(e.mensajes.mostrados,
                  std::vector<std::string>(
                      2, "Selvora: La información del sistema no está disponible en este momento"));
        EXPECT_TRUE(e.lanzador.iniciados.empty());
    }
    {
        Entorno e;
        e.lanzador.enRuta = {"gnome-system-monitor", "kinfocenter"};
        e.ventanas.Mostrar<AcercaDe>()->botonInfoSistema->click();
        EXPECT_EQ(e.lanzador.iniciados, std::vector<std::string>{"/usr/bin/kinfocenter"});
        EXPECT_TRUE(e.mensajes.mostrados.empty());
    }
    {
        Entorno e;
        e.lanzador.enRuta = {"hardinfo"};
        e.lanzador.arrancan = false;  // found, but it does not start
        e.ventanas.Mostrar<AcercaDe>()->botonInfoSistema->click();
        EXPECT_EQ(e.mensajes.mostrados.size(), 1u);
    }
}

}  // namespace
}  // namespace selvora
