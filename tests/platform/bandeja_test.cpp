// The tray icon over QSystemTrayIcon, on the offscreen platform, which has no
// tray: each test says whether one is there.
#include "platform/bandeja.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace selvora {
namespace {

QIcon Icono(Qt::GlobalColor color) {
    QPixmap p(16, 16);
    p.fill(color);
    return QIcon(p);
}

bool HayBandeja() {
    return true;
}

TEST(BandejaQt, ShowsChangesAndRemovesOneTrayIcon) {
    BandejaQt bandeja(HayBandeja);
    QIcon llena = Icono(Qt::yellow), nueva = Icono(Qt::blue);
    EXPECT_FALSE(bandeja.Visible());
    ASSERT_TRUE(bandeja.Mostrar(llena, "21/1/2004  Luna Nueva"));
    QSystemTrayIcon* icono = bandeja.IconoQt();
    ASSERT_NE(icono, nullptr);
    EXPECT_TRUE(icono->isVisible());
    EXPECT_EQ(icono->toolTip(), QString::fromUtf8("21/1/2004  Luna Nueva"));
    EXPECT_EQ(icono->icon().cacheKey(), llena.cacheKey());

    // Shown again: the same icon changes, accents and all.
    ASSERT_TRUE(bandeja.Mostrar(nueva, "29/1/2004  Cuarto Creciente \u00e1"));
    EXPECT_EQ(bandeja.IconoQt(), icono);
    EXPECT_EQ(icono->icon().cacheKey(), nueva.cacheKey());
    EXPECT_EQ(icono->toolTip(), QString::fromUtf8("29/1/2004  Cuarto Creciente \u00e1"));

    bandeja.Quitar();
    EXPECT_FALSE(bandeja.Visible());
    EXPECT_EQ(bandeja.IconoQt(), nullptr);
    bandeja.Quitar();  // harmless
    QCoreApplication::processEvents();
}

// Qt picks the tray's protocol when its first icon is made, once for good:
// no icon is made before a tray is there, and once one was made the choice
// stands, so a tray that goes away and comes back gets the icon from Qt.
TEST(BandejaQt, NoIconUntilATrayIsThere) {
    bool hay = false;
    int preguntas = 0;
    BandejaQt bandeja([&] {
        ++preguntas;
        return hay;
    });
    EXPECT_FALSE(bandeja.Mostrar(Icono(Qt::yellow), "t"));
    EXPECT_FALSE(bandeja.Visible());
    EXPECT_EQ(bandeja.IconoQt(), nullptr);
    hay = true;
    EXPECT_TRUE(bandeja.Mostrar(Icono(Qt::yellow), "t"));
    bandeja.Quitar();
    hay = false;
    const int antes = preguntas;
    EXPECT_TRUE(bandeja.Mostrar(Icono(Qt::yellow), "t"));
    EXPECT_EQ(preguntas, antes);
    // Whether an area is there is still the desktop's to say, icon or not.
    EXPECT_FALSE(bandeja.HayArea());
    hay = true;
    EXPECT_TRUE(bandeja.HayArea());
    bandeja.Quitar();
    QCoreApplication::processEvents();
}

// The menu opens with the tool-tip's text, greyed, for trays that show no
// tool-tip; its choices arrive once the menu has returned.
TEST(BandejaQt, TheMenuNamesTheToolTipShowsAndQuits) {
    BandejaQt bandeja(HayBandeja);
    std::vector<std::string> ordenes;
    QObject::connect(&bandeja, &Bandeja::MostrarPedido, [&] { ordenes.push_back("mostrar"); });
    QObject::connect(&bandeja, &Bandeja::SalirPedido, [&] { ordenes.push_back("salir"); });
    QObject::connect(&bandeja, &Bandeja::LunaHoyPedida, [&] { ordenes.push_back("luna"); });
    QSignalSpy pulsada(&bandeja, &Bandeja::Pulsada);
    bandeja.Mostrar(Icono(Qt::yellow), "17/12/2026  Cuarto Creciente");
    QMenu* menu = bandeja.IconoQt()->contextMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<QAction*> acciones;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) acciones.push_back(a);
    ASSERT_EQ(acciones.size(), 4u);
    EXPECT_EQ(acciones[0]->text(), "17/12/2026  Cuarto Creciente");
    EXPECT_FALSE(acciones[0]->isEnabled());
    EXPECT_EQ(acciones[1]->text(), "Mostrar Selvora");
    EXPECT_EQ(acciones[2]->text(), "La Luna hoy");
    EXPECT_EQ(acciones[3]->text(), "Salir");
    // Each is told once the menu has returned.
    acciones[3]->trigger();
    acciones[2]->trigger();
    EXPECT_TRUE(ordenes.empty());
    QCoreApplication::processEvents();
    acciones[1]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ordenes, (std::vector<std::string>{"salir", "luna", "mostrar"}));
    EXPECT_EQ(pulsada.count(), 0);

    // The line follows the tool-tip, and a tray that comes back after the
    // icon was removed gets the menu with today's text.
    bandeja.Mostrar(Icono(Qt::yellow), "24/12/2026  Luna Llena \u00e1");
    EXPECT_EQ(menu->actions().first()->text(), QString::fromUtf8("24/12/2026  Luna Llena \u00e1"));
    bandeja.Quitar();
    bandeja.Mostrar(Icono(Qt::blue), "31/12/2026  Cuarto Menguante");
    ASSERT_EQ(bandeja.IconoQt()->contextMenu(), menu);
    EXPECT_EQ(menu->actions().first()->text(), "31/12/2026  Cuarto Menguante");
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    bandeja.Quitar();
    QCoreApplication::processEvents();
}

// A left click with the button already up (a StatusNotifierItem tray
// reports it so) is a click; a double click, the right or the middle button
// are not. (A click on an XEmbed icon, reported as the button goes down, is
// its release over the icon: tests/platform/bandeja_e2e.sh, on a real tray.)
TEST(BandejaQt, OnlyALeftClickIsAClickAndItArrivesAfterTheTraysEvent) {
    BandejaQt bandeja(HayBandeja);
    QSignalSpy pulsada(&bandeja, &Bandeja::Pulsada);
    bandeja.Mostrar(Icono(Qt::yellow), "t");
    QSystemTrayIcon* icono = bandeja.IconoQt();
    ASSERT_NE(icono, nullptr);
    emit icono->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pulsada.count(), 0);  // posted: after the tray's signal returns
    QCoreApplication::processEvents();
    EXPECT_EQ(pulsada.count(), 1);
    for (auto razon : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick,
                       QSystemTrayIcon::Unknown})
        emit icono->activated(razon);
    QCoreApplication::processEvents();
    EXPECT_EQ(pulsada.count(), 1);
    bandeja.Quitar();
    QCoreApplication::processEvents();
}

TEST(BandejaQt, ATrayGoneBeforeItsClickArrivesSendsNothing) {
    auto bandeja = std::make_unique<BandejaQt>(HayBandeja);
    int pulsadas = 0;
    QObject receptor;
    QObject::connect(bandeja.get(), &Bandeja::Pulsada, &receptor, [&] { ++pulsadas; });
    bandeja->Mostrar(Icono(Qt::yellow), "t");
    emit bandeja->IconoQt()->activated(QSystemTrayIcon::Trigger);
    bandeja.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(pulsadas, 0);
}

}  // namespace
}  // namespace selvora
