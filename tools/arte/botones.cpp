// The labelled image buttons: white text on a dark blue plate with soft
// corners and a gold frame; lit, the plate is a lighter blue.
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include "arte.h"

namespace selvora {

QImage Boton(const QString& texto, int ancho, int alto, bool encendido, int escala) {
    QImage imagen = Lienzo(ancho, alto, escala);
    QPainter p(&imagen);
    p.scale(escala, escala);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QRectF borde = QRectF(0, 0, ancho, alto).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient oro(0, 0, 0, alto);
    oro.setColorAt(0, QColor(255, 238, 160));
    oro.setColorAt(0.5, QColor(222, 170, 60));
    oro.setColorAt(1, QColor(140, 95, 20));
    p.setPen(QPen(QColor(90, 55, 5), 1));
    p.setBrush(oro);
    p.drawRoundedRect(borde, 7, 7);

    const QRectF placa = borde.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient azul(0, placa.top(), 0, placa.bottom());
    azul.setColorAt(0, encendido ? QColor(110, 170, 255) : QColor(40, 60, 170));
    azul.setColorAt(0.45, encendido ? QColor(60, 130, 240) : QColor(10, 25, 120));
    azul.setColorAt(1, encendido ? QColor(30, 90, 210) : QColor(5, 10, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(azul);
    p.drawRoundedRect(placa, 5, 5);
    // A soft gloss on the upper half.
    QLinearGradient brillo(0, placa.top(), 0, placa.center().y());
    brillo.setColorAt(0, QColor(255, 255, 255, encendido ? 90 : 60));
    brillo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(brillo);
    p.drawRoundedRect(placa.adjusted(1, 1, -1, -placa.height() / 2), 4, 4);

    QFont letra("Liberation Sans", 1, QFont::Bold);
    letra.setPixelSize(11);
    // Long captions are narrowed to fit inside the plate; one that would be
    // squeezed hard is set a pixel smaller first, so its letters keep their shape.
    const double disponible = placa.width() - 6;
    if (QFontMetricsF(letra).horizontalAdvance(texto) * 0.9 > disponible) letra.setPixelSize(10);
    const double natural = QFontMetricsF(letra).horizontalAdvance(texto);
    if (natural > disponible) letra.setStretch(static_cast<int>(100 * disponible / natural));
    p.setFont(letra);
    p.setPen(QColor(0, 0, 40, 160));
    p.drawText(placa.translated(0.8, 0.8), Qt::AlignCenter, texto);
    p.setPen(Qt::white);
    p.drawText(placa, Qt::AlignCenter, texto);
    return imagen;
}

}  // namespace selvora
