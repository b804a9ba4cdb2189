// The program icon (a grey crescent Moon on black) and the four phase icons of
// the notification area (a disc on a bevelled blue tile).
#include <QPainterPath>
#include <QRadialGradient>

#include "arte.h"

namespace selvora {

QImage IconoPrograma(int lado) {
    QImage imagen = Lienzo(lado, lado, 1);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = lado / 32.0;  // drawn on a 32-pixel grid
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);

    const QRectF disco(4, 4, 24, 24);
    // The night side, just visible, so the crescent reads as part of a Moon.
    p.setBrush(QColor(38, 38, 42));
    p.drawEllipse(disco);
    QPainterPath luna;
    luna.addEllipse(disco);
    QPainterPath sombra;
    sombra.addEllipse(disco.translated(-8.5, -1.5));
    QRadialGradient gris(QPointF(24, 14), 16);
    gris.setColorAt(0, QColor(236, 236, 232));
    gris.setColorAt(0.6, QColor(190, 190, 186));
    gris.setColorAt(1, QColor(120, 120, 118));
    p.setBrush(gris);
    p.drawPath(luna.subtracted(sombra));
    // Two dark seas on the crescent.
    p.setBrush(QColor(120, 120, 120, 150));
    p.drawEllipse(QRectF(21.5, 9, 3.5, 3));
    p.drawEllipse(QRectF(23, 16, 3, 3.5));
    return imagen;
}

/// Which part of the tray icon's disc is lit.
QImage IconoBandeja(LuzBandeja luz, int lado) {
    QImage imagen = Lienzo(lado, lado, 1);
    QPainter p(&imagen);
    p.scale(lado / 16.0, lado / 16.0);  // drawn on a 16-pixel grid
    // The tile: blue, light along the top and left, dark along the bottom and right.
    p.fillRect(QRectF(0, 0, 16, 16), QColor(30, 60, 200));
    p.fillRect(QRectF(0, 0, 16, 1), QColor(150, 190, 255));
    p.fillRect(QRectF(0, 0, 1, 16), QColor(150, 190, 255));
    p.fillRect(QRectF(0, 15, 16, 1), QColor(0, 10, 80));
    p.fillRect(QRectF(15, 0, 1, 16), QColor(0, 10, 80));
    p.setRenderHint(QPainter::Antialiasing, true);

    const QRectF disco(2.5, 2.5, 11, 11);
    const QColor amarillo(255, 224, 40), apagado(10, 30, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(luz == LuzBandeja::kTodo ? amarillo : apagado);
    p.drawEllipse(disco);
    if (luz == LuzBandeja::kIzquierda || luz == LuzBandeja::kDerecha) {
        p.setBrush(amarillo);
        p.drawPie(disco, luz == LuzBandeja::kIzquierda ? 90 * 16 : -90 * 16, 180 * 16);
    }
    // The new moon's disc stays visible as a thin yellow-grey ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(luz == LuzBandeja::kNada ? QColor(200, 190, 130) : QColor(0, 0, 60, 160), 0.9));
    p.drawEllipse(disco);
    return imagen;
}

QImage MarcaCasilla(int escala) {
    // The tick of the check box: drawn in the box's green inside its 11-pixel
    // square, so ticking it changes nothing else.
    QImage imagen = Lienzo(11, 11, escala);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(escala, escala);
    QPen pluma(QColor(0, 255, 0), 2.0);
    pluma.setCapStyle(Qt::RoundCap);
    pluma.setJoinStyle(Qt::RoundJoin);
    p.setPen(pluma);
    const QPointF trazo[] = {{2.0, 5.5}, {4.5, 8.0}, {9.0, 2.5}};
    p.drawPolyline(trazo, 3);
    return imagen;
}

QImage FlechaLista(int escala) {
    // The country box's arrow: a small cyan triangle pointing down, the
    // colour of the names.
    QImage imagen = Lienzo(7, 4, escala);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(escala, escala);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 255));
    const QPointF punta[] = {{0, 0}, {7, 0}, {3.5, 4}};
    p.drawPolygon(punta, 3);
    return imagen;
}

}  // namespace selvora
