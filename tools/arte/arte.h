// The artwork of the windows, the notification area and the program icon.
#pragma once

#include <QImage>
#include <QString>

#include "lienzo.h"

namespace selvora {

/// The 405 × 282 window background of the main and the date query windows.
QImage Fondo(int escala);

/// A lit glyph button with the title strip round it (23 × 23).
QImage GlifoEncendido(Glifo glifo, int escala);

/// A labelled image button, normal or lit.
QImage Boton(const QString& texto, int ancho, int alto, bool encendido, int escala);

/// The program icon at `lado` pixels.
QImage IconoPrograma(int lado);

enum class LuzBandeja { kNada, kIzquierda, kTodo, kDerecha };

/// The arrow of the country boxes, 7 × 4.
QImage FlechaLista(int escala);

/// The tick of the main window's check box, 11 × 11.
QImage MarcaCasilla(int escala);

/// A phase icon of the notification area, drawn for 16 × 16 and shown at
/// `lado` pixels.
QImage IconoBandeja(LuzBandeja luz, int lado);

/// The sizes a tray may ask for besides the 16-pixel picture and its @2x:
/// 22, 24 and 48 pixels and each of them doubled, and 32 doubled.
inline constexpr int kLadosBandeja[] = {22, 24, 44, 48, 64, 96};

}  // namespace selvora
