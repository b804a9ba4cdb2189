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

/// A 16 × 16 phase icon of the notification area.
QImage IconoBandeja(LuzBandeja luz, int escala);

}  // namespace selvora
