// The windows' fonts. They were designed with "MS Sans Serif", "Arial" and
// "Verdana"; on Linux these names are substituted by metric-compatible or close
// free fonts, and sizes are set in pixels so the layout holds at any dpi.
#pragma once

#include <QFont>
#include <QString>

namespace selvora {

/// Registers the substitutions once per process (before any window is built).
void RegistrarSustitucionesDeFuentes();

/// The font `familia` at `puntos` points as a 96-dpi screen shows it.
QFont Fuente(const QString& familia, double puntos, bool negrita);

}  // namespace selvora
