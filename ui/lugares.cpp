/*
 * Places windows by clamping rectangles into a screen area. DentroDe clamps each axis on its own
 * through Encajar. AlLadoDe tries four spots around a panel, then a narrowed strip, and then
 * accepts covering the panel. FueraDelPanel keeps the requested place when it leaves the panel
 * clear, and otherwise borrows AlLadoDe's corner at full size.
 */
#include "ui/lugares.h"

#include <algorithm>

namespace selvora {

namespace {

int Encajar(int inicio, int largo, int areaInicio, int areaLargo) {
    // Example: area x 0 to 1000, window 400 wide at x 800: clamp(800, 0, 600) gives 600. A window
    // as long as the area or longer starts where the area starts.
    if (largo >= areaLargo) return areaInicio;
    return std::clamp(inicio, areaInicio, areaInicio + areaLargo - largo);
}

}  // namespace

QPoint DentroDe(const QRect& ventana, const QRect& area) {
    return {Encajar(ventana.x(), ventana.width(), area.x(), area.width()),
            Encajar(ventana.y(), ventana.height(), area.y(), area.height())};
}

QRect AlLadoDe(const QRect& panel, const QSize& tamano, const QRect& area, int anchoMinimo) {
    constexpr int kSeparacion = 8;
    const QPoint candidatos[] = {
        {panel.right() + 1 + kSeparacion, panel.top()},
        {panel.left() - kSeparacion - tamano.width(), panel.top()},
        {panel.left(), panel.bottom() + 1 + kSeparacion},
        {panel.left(), panel.top() - kSeparacion - tamano.height()},
    };
    for (const QPoint& lugar : candidatos) {
        // Beside the panel along one edge, slid along that edge to fit.
        const QRect encajada(DentroDe(QRect(lugar, tamano), area), tamano);
        // Sliding along an edge to fit can push the window over the panel, so each candidate is
        // checked again.
        if (area.contains(encajada) && !encajada.intersects(panel)) return encajada;
    }
    // Narrowed into the wider of the two strips beside the panel.
    const int derecha = area.right() - panel.right() - kSeparacion;
    const int izquierda = panel.left() - area.left() - kSeparacion;
    const int ancho = std::max(derecha, izquierda);
    if (ancho >= anchoMinimo) {
        // A narrowed window sits flush with the area's outer edge, and a tie goes to the right.
        const int x = derecha >= izquierda ? area.right() + 1 - ancho : area.left();
        const QSize estrecha(ancho, tamano.height());
        return QRect(DentroDe(QRect(QPoint(x, panel.top()), estrecha), area), estrecha);
    }
    // Full size at the right-hand spot, clamped in; this may cover the panel.
    return QRect(DentroDe(QRect(candidatos[0], tamano), area), tamano);
}

LugarAnteElPanel FueraDelPanel(const QRect& ventana, const QRect& panel, const QRect& area) {
    const QRect pedido(DentroDe(ventana, area), ventana.size());
    if (!pedido.intersects(panel)) return {pedido.topLeft(), false};
    // A window of fixed size cannot be narrowed: never below its own width.
    const QRect alLado(AlLadoDe(panel, ventana.size(), area, ventana.width()).topLeft(), ventana.size());
    return {alLado.topLeft(), alLado.intersects(panel)};
}

}  // namespace selvora
