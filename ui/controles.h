// Labels and pictures as the windows were designed: a back colour, a text
// colour, a font, an optional thin border, and text set only when it changes.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace selvora {

// The colours the panels were designed in.
inline const QColor kNegro(0, 0, 0);
inline const QColor kVerde(0, 255, 0);
inline const QColor kCian(0, 255, 255);
inline const QColor kVerdeClaro(128, 255, 128);
inline const QColor kCianClaro(128, 255, 255);
inline const QColor kAzul(0, 0, 255);
inline const QColor kBlanco(255, 255, 255);
inline const QColor kGris(128, 128, 128);
inline const QColor kAmarillo(255, 255, 64);

/// "MS Sans Serif" 8.25, the panels' usual font.
QFont SansSerif(bool negrita = true);

struct Estilo {
    QColor fondo;
    QColor texto;
    QFont fuente;
    bool borde = false;
    Qt::Alignment alineacion = Qt::AlignLeft;
};

/// A label with `estilo` at `lugar`, which takes its own mouse events. Made
/// blank, screen readers pass over it while it stays blank.
QLabel* CrearEtiqueta(QWidget* padre, const QRect& lugar, const QString& texto, const Estilo& estilo);

/// Sets the text only when it differs, so an unchanged label is not repainted.
void PonerTexto(QLabel* etiqueta, const QString& texto);

/// A picture of the program's artwork (":/arte/<nombre>.png" or ".bmp", with its @2x);
/// an image button's in the program's language when it has one of its own.
QPixmap Arte(const QString& nombre);

/// The picture "nombre".png of the artwork at its own size in pixels, one
/// pixel per device pixel (an @2x file included, "<nombre>@2x"), in the
/// program's language as Arte.
QPixmap ArteEnPixeles(const QString& nombre);

}  // namespace selvora
