// The window background shared by the main window and the date query window,
// and the lit pictures of its three glyph buttons.
#include "arte.h"

#include <QFont>
#include <QPainterPath>

namespace selvora {

constexpr int kAnchoVentana = 405, kAltoVentana = 282;

QImage Fondo(int escala) {
    QImage imagen = Lienzo(kAnchoVentana, kAltoVentana, escala);
    // The stone is computed pixel by pixel at the device resolution.
    for (int y = 0; y < imagen.height(); ++y) {
        QRgb* linea = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            linea[x] = Piedra(double(x) / escala, double(y) / escala).rgb();
    }
    QPainter p(&imagen);
    p.scale(escala, escala);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // A bevel round the edge, so the borderless window has a frame of its own.
    p.setPen(QPen(QColor(255, 236, 170, 200), 1));
    p.drawLine(QPointF(0.5, 0.5), QPointF(kAnchoVentana - 0.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, kAltoVentana - 0.5));
    p.setPen(QPen(QColor(80, 50, 10, 220), 1));
    p.drawLine(QPointF(0.5, kAltoVentana - 0.5), QPointF(kAnchoVentana - 0.5, kAltoVentana - 0.5));
    p.drawLine(QPointF(kAnchoVentana - 0.5, 0.5), QPointF(kAnchoVentana - 0.5, kAltoVentana - 0.5));

    // The title strip: dark, sunk into the stone.
    const QRectF franja(4, kFranjaArriba, kAnchoVentana - 8, kFranjaAbajo - kFranjaArriba);
    QLinearGradient oscuro(franja.topLeft(), franja.bottomLeft());
    oscuro.setColorAt(0, Franja(kFranjaArriba));
    oscuro.setColorAt(1, Franja(kFranjaAbajo));
    p.fillRect(franja, oscuro);
    p.setPen(QPen(QColor(90, 60, 15), 1));
    p.drawLine(franja.topLeft() + QPointF(0, -0.5), franja.topRight() + QPointF(0, -0.5));
    p.drawLine(franja.topLeft() + QPointF(-0.5, 0), franja.bottomLeft() + QPointF(-0.5, 0));
    p.setPen(QPen(QColor(255, 230, 150), 1));
    p.drawLine(franja.bottomLeft() + QPointF(0, 0.5), franja.bottomRight() + QPointF(0, 0.5));
    p.drawLine(franja.topRight() + QPointF(0.5, 0), franja.bottomRight() + QPointF(0.5, 0));

    // The title in gold capitals, spaced wide, with a shadow under them.
    QFont letra("DejaVu Serif", 1, QFont::Bold);
    letra.setPixelSize(15);
    letra.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    QPainterPath titulo;
    titulo.addText(QPointF(14, 23.5), letra, "SELVORA");
    QFont version = letra;
    version.setPixelSize(11);
    version.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    titulo.addText(QPointF(14 + QFontMetricsF(letra).horizontalAdvance("SELVORA") + 12, 23.5), version,
                   "V 1.0");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawPath(titulo.translated(1, 1));
    QLinearGradient oro(0, 9, 0, 24);
    oro.setColorAt(0, QColor(255, 246, 190));
    oro.setColorAt(0.5, QColor(240, 190, 60));
    oro.setColorAt(1, QColor(170, 110, 20));
    p.setBrush(oro);
    p.setPen(QPen(QColor(90, 50, 0), 0.6));
    p.drawPath(titulo);

    const Glifo glifos[3] = {Glifo::kMinimizar, Glifo::kMaximizar, Glifo::kCerrar};
    for (int i = 0; i < 3; ++i) PintarGlifo(p, kGlifoIzquierda[i], kGlifoArriba, glifos[i], false);
    return imagen;
}

QImage GlifoEncendido(Glifo glifo, int escala) {
    const int lado = kLadoGlifo + 2 * kMargenGlifo;
    QImage imagen = Lienzo(lado, lado, escala);
    QPainter p(&imagen);
    p.scale(escala, escala);
    // The margin is the title strip the picture is laid over.
    const double arriba = kGlifoArriba - kMargenGlifo;
    for (int y = 0; y < lado; ++y) p.fillRect(QRectF(0, y, lado, 1), Franja(arriba + y + 0.5));
    PintarGlifo(p, kMargenGlifo, kMargenGlifo, glifo, true);
    return imagen;
}

}  // namespace selvora
