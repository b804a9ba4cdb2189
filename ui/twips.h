// The layout is written in twips, its unit of record; 15 twips are one pixel at 96 dpi.
// The one conversion, for the picture control and the windows alike.
#pragma once

#include <QRect>

namespace selvora {

constexpr int Px(int twips) {
    return (twips + 7) / 15;
}  // nearest pixel

inline QRect Twips(int izquierda, int arriba, int ancho, int alto) {
    return QRect(Px(izquierda), Px(arriba), Px(ancho), Px(alto));
}

}  // namespace selvora
