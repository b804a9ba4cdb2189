// Where windows go so that they can be seen whole.
#include "ui/lugares.h"

#include <gtest/gtest.h>

namespace selvora {
namespace {

TEST(Lugares, DentroDeMovesInOnlyWhatIsOut) {
    const QRect pantalla(0, 32, 640, 368);  // 1280 × 800 at 200 %, under a top bar
    // Expected, by arithmetic on these rectangles: the least shift that brings each one on the screen.
    const struct {
        QRect ventana;
        QPoint lugar;
    } casos[] = {
        {{100, 100, 200, 100}, {100, 100}},  // on the screen: where it is
        {{380, 314, 396, 274}, {244, 126}},  // the About box's place at 200 %: moved up and left
        {{-50, 0, 100, 100}, {0, 32}},
        {{600, 390, 100, 100}, {540, 300}},
        {{10, 10, 800, 500}, {0, 32}},  // larger than the screen: its corner on it
    };
    for (const auto& c : casos) EXPECT_EQ(DentroDe(c.ventana, pantalla), c.lugar) << c.ventana.x();
}

TEST(Lugares, AlLadoDeLeavesThePanelUncovered) {
    const QRect pantalla(0, 0, 1280, 800);
    const QSize ayuda(560, 520);
    // Expected, by arithmetic on these rectangles: the help 8 pixels off the panel, within the screen.
    const struct {
        QRect panel;
        QRect lugar;
    } casos[] = {
        {{0, 0, 404, 282}, {412, 0, 560, 520}},       // in the corner: to its right
        {{876, 100, 404, 282}, {308, 100, 560, 520}}, // at the right edge: to its left
        {{0, 0, 1280, 200}, {0, 208, 560, 520}},      // as wide as the screen: below
        {{438, 259, 404, 282}, {850, 259, 430, 520}}, // centred: narrowed into the room to its right
    };
    for (const auto& c : casos) {
        const QRect lugar = AlLadoDe(c.panel, ayuda, pantalla);
        EXPECT_EQ(lugar, c.lugar) << c.panel.x();
        EXPECT_FALSE(lugar.intersects(c.panel)) << c.panel.x();
        EXPECT_TRUE(pantalla.contains(lugar)) << c.panel.x();
    }
    // No room anywhere: on the screen all the same, at its size.
    const QRect encima = AlLadoDe({300, 200, 700, 500}, ayuda, pantalla);
    EXPECT_TRUE(pantalla.contains(encima));
    EXPECT_EQ(encima.size(), ayuda);
}

TEST(Lugares, FueraDelPanelLeavesTheWindowInSight) {
    // The About box, 396 × 274 with a title bar of 20, asks for (380, 294);
    // the main window, 404 × 282, sits in the corner and stays on top.
    const QRect acerca(380, 294, 396, 294), panel(0, 0, 404, 282);
    // Expected, by arithmetic on these rectangles.
    const struct {
        const char* pantalla;
        QRect area, panel;
        QPoint esquina;
        bool sobreElPanel;
    } casos[] = {
        {"1280 × 800", {0, 0, 1280, 800}, panel, {380, 294}, false},  // where it asks: below the panel's edge
        {"900 × 500", {0, 0, 900, 500}, panel, {412, 0}, false},      // moved in, it would be under: beside
        {"1280 × 800 at 200 %", {0, 0, 640, 400}, panel, {244, 0}, true},  // no room beside: over it
        {"no panel", {0, 0, 640, 400}, {}, {244, 106}, false},
    };
    for (const auto& c : casos) {
        const LugarAnteElPanel lugar = FueraDelPanel(acerca, c.panel, c.area);
        EXPECT_EQ(lugar.esquina, c.esquina) << c.pantalla;
        EXPECT_EQ(lugar.sobreElPanel, c.sobreElPanel) << c.pantalla;
        EXPECT_TRUE(c.area.contains(QRect(lugar.esquina, acerca.size()))) << c.pantalla;
    }
}

}  // namespace
}  // namespace selvora
