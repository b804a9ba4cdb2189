// What a screen reader gets of the windows, through Qt's accessibility
// interfaces, as its bridge hands them on: the windows as windows by their
// titles, their controls in the order the eye takes, nothing blank and no
// picture without a name, and the date window's message spoken as it appears.
#include "ui/accesibilidad.h"
#include "calc/program/avisos.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QMenu>
#include <QTest>

#include "entorno.h"
#include "pantalla.h"
#include "ui/acerca_de.h"
#include "ui/ayuda.h"
#include "ui/opciones_menu.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::Entorno;
using prueba::Mostrada;

// The children of `ventana` a screen reader stops at, in its order, each as
// its name; what it passes over (hidden, decorative, blank) is left out.
std::vector<std::string> Lectura(QWidget* ventana) {
    QAccessibleInterface* v = QAccessible::queryAccessibleInterface(ventana);
    std::vector<std::string> nombres;
    for (int k = 0; k < v->childCount(); ++k) {
        QAccessibleInterface* hijo = v->child(k);
        EXPECT_EQ(v->indexOfChild(hijo), k);
        if (!hijo->state().invisible) nombres.push_back(hijo->text(QAccessible::Name).toStdString());
    }
    return nombres;
}

// The shown children of `ventana` with role `rol` and no name.
int SinNombre(QWidget* ventana, QAccessible::Role rol) {
    QAccessibleInterface* v = QAccessible::queryAccessibleInterface(ventana);
    int cuantos = 0;
    for (int k = 0; k < v->childCount(); ++k) {
        QAccessibleInterface* hijo = v->child(k);
        if (hijo->role() == rol && !hijo->state().invisible && hijo->text(QAccessible::Name).isEmpty())
            ++cuantos;
    }
    return cuantos;
}

// The rows of a shown table, row by row.
template <typename Ventana>
std::vector<std::string> Filas(const Ventana& f) {
    std::vector<std::string> celdas;
    for (const auto& fila : Mostrada(f)) celdas.insert(celdas.end(), {fila.nombre, fila.fecha, fila.hora});
    return celdas;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Accesibilidad, EveryWindowIsAWindowByItsTitle) {
    Entorno e;
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    AcercaDe* acerca = e.ventanas.Mostrar<AcercaDe>();
    VentanaAyuda* ayuda = e.ventanas.MostrarAyuda();
    const struct {
        QWidget* ventana;
        QAccessible::Role rol;
        const char* titulo;
    } casos[] = {
        {principal, QAccessible::Window, "Selvora v 1.0"},
        {acerca, QAccessible::Dialog, "Acerca de Selvora"},
        {ayuda, QAccessible::Window, "Ayuda de Selvora"},
        {e.ventanas.Mostrar<VentanaConsulta>(), QAccessible::Window, "Selvora"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.ventana->windowTitle(), caso.titulo);
        QAccessibleInterface* v = QAccessible::queryAccessibleInterface(caso.ventana);
        EXPECT_EQ(v->role(), caso.rol) << caso.titulo;
        EXPECT_EQ(v->text(QAccessible::Name), caso.titulo);
        EXPECT_EQ(SinNombre(caso.ventana, QAccessible::Graphic), 0) << caso.titulo;
        EXPECT_EQ(SinNombre(caso.ventana, QAccessible::StaticText), 0) << caso.titulo;
    }
    // The help's page is inside its window, with the text of the manual.
    QAccessibleInterface* pagina = QAccessible::queryAccessibleInterface(ayuda->texto);
    EXPECT_EQ(pagina->parent()->object(), ayuda);
    ASSERT_NE(pagina->textInterface(), nullptr);
    EXPECT_TRUE(
        pagina->textInterface()->text(0, pagina->textInterface()->characterCount()).contains("Selvora"));
}

TEST(Accesibilidad, TheMainWindowReadsAsTheEyeGoes) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaPrincipal* f = e.ventanas.Mostrar<VentanaPrincipal>();
    const std::vector<std::string> esperada =
        std::vector<std::string>{f->Controles().lineaFecha->text().toStdString(), "Próximas cuatro fases", "Luna",
                                 "Fecha", "Hora"} +
        Filas(*f) +
        std::vector<std::string>{"La Luna hoy",
                                 f->Controles().lunaSur->accessibleName().toStdString(),
                                 "Ajuste horario según",
                                 "Argentina",
                                 "GMT",
                                 "GMT",
                                 "Ejecutar automáticamente al iniciar la sesión",
                                 "Calcular Fase...",
                                 "Ayuda",
                                 "Acerca de...",
                                 "Minimizar",
                                 "Maximizar",
                                 "Cerrar"};
    EXPECT_EQ(Lectura(f), esperada);
}

TEST(Accesibilidad, TheDateWindowHasNoBlankBeforeAResultAndReadsItAfter) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    const std::vector<std::string> cabeza{"Próximas cuatro fases", "Luna", "Fecha", "Hora"};
    const std::vector<std::string> resto{"Fecha (dd/mm/aaaa):",
                                         "Fecha (dd/mm/aaaa):",
                                         "Ajuste horario según",
                                         "Ajuste horario según",
                                         "GMT",
                                         "GMT",
                                         "Calcular",
                                         "Salir",
                                         "Diseño y programación: el equipo de Selvora",
                                         "Minimizar",
                                         "Maximizar",
                                         "Cerrar"};
    // Before the first result the yellow line asks for a date, where it shows.
    const std::vector<std::string> pedido{AvisoAntesDeCalcular()};
    EXPECT_EQ(Lectura(f), cabeza + pedido + resto);
    EXPECT_EQ(f->Controles().lunaNorte->accessibleName(), "");

    f->Controles().cajaFecha->setText("1/1/2004");
    prueba::Clic(f->Controles().botonCalcular.zona);
    EXPECT_TRUE(f->Controles().lunaNorte->accessibleName().startsWith("La Luna el 1/1/2004: "));
    const std::vector<std::string> resultado{"1/1/2004", f->Controles().lunaNorte->accessibleName().toStdString()};
    EXPECT_EQ(Lectura(f), cabeza + Filas(*f) + resultado + resto);
}

// Every message reads as an alert while it shows, by what it says; Qt's bridge
// hands its appearing to a screen reader, which speaks an alert that shows
// (heard on the bus by tests/e2e/accesible.py).
TEST(Accesibilidad, TheDateWindowsMessageIsAnAlert) {
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    QAccessibleInterface* aviso = QAccessible::queryAccessibleInterface(f->Controles().lineaAviso);
    EXPECT_EQ(aviso->role(), QAccessible::AlertMessage);
    // Until the first result it asks for a date.
    EXPECT_FALSE(aviso->state().invisible);
    EXPECT_EQ(aviso->text(QAccessible::Name).toStdString(), AvisoAntesDeCalcular());

    for (const char* fecha : {"", "32/1/2004", "32/1/2004"}) {
        f->Controles().cajaFecha->setText(fecha);
        prueba::Clic(f->Controles().botonCalcular.zona);
        EXPECT_FALSE(aviso->state().invisible) << fecha;
        EXPECT_EQ(aviso->text(QAccessible::Name), f->Controles().lineaAviso->text()) << fecha;
        EXPECT_FALSE(aviso->text(QAccessible::Name).isEmpty()) << fecha;
    }
    // Read where it shows: above the date box it is about.
    const std::vector<std::string> lectura = Lectura(f);
    const auto donde = std::find(lectura.begin(), lectura.end(), f->Controles().lineaAviso->text().toStdString());
    ASSERT_NE(donde, lectura.end());
    EXPECT_EQ(*(donde + 1), "Fecha (dd/mm/aaaa):");

    // A correction takes the message away: before any result, back to the
    // request; after one, the line goes.
    f->Controles().cajaFecha->setText("1/1/2004");
    EXPECT_EQ(aviso->text(QAccessible::Name).toStdString(), AvisoAntesDeCalcular());
    prueba::Clic(f->Controles().botonCalcular.zona);
    EXPECT_TRUE(aviso->state().invisible);
}

// A menu's items in their places; its check items as check boxes ticked as
// saved, which their one action toggles and saves.
TEST(Accesibilidad, TheMenusCheckItemsAreCheckBoxes) {
    Entorno e;
    e.Ajustes("[Ajuste-Horario]\r\nHoraOficial=0\r\n[Avisos]\r\nDiaAntes=1\r\n");
    QMenu menu;
    menu.addAction("&Mostrar && salir");
    menu.addSeparator();
    AgregarOpciones(menu, e.servicios, nullptr);
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_EQ(m->role(), QAccessible::PopupMenu);
    ASSERT_EQ(m->childCount(), 5);
    std::vector<std::tuple<std::string, QAccessible::Role, bool, bool>> items;
    for (int k = 0; k < m->childCount(); ++k) {
        QAccessibleInterface* item = m->child(k);
        EXPECT_EQ(m->indexOfChild(item), k);
        EXPECT_EQ(item->parent(), m);
        items.emplace_back(item->text(QAccessible::Name).toStdString(), item->role(), item->state().checkable,
                           item->state().checked);
    }
    using R = QAccessible::Role;
    EXPECT_EQ(items, (decltype(items){
                         {"Mostrar & salir", R::MenuItem, false, false},
                         {"", R::Separator, false, false},
                         {"Hora oficial del pa\u00eds (con horario de verano)", R::CheckBox, true, false},
                         {"Avisar al llegar cada fase", R::CheckBox, true, false},
                         {"Avisar tambi\u00e9n el d\u00eda antes", R::CheckBox, true, true}}));

    QAccessibleActionInterface* accion = m->child(3)->actionInterface();
    ASSERT_NE(accion, nullptr);
    EXPECT_EQ(accion->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    accion->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(m->child(3)->state().checked);
    EXPECT_TRUE(e.servicios.ajustes.Leer(kAjusteAvisarAlLlegar));
}

}  // namespace
}  // namespace selvora
