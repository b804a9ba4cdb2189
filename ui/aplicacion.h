// What the whole application shares, set once before any window: its name,
// Qt's own texts in Spanish, the program's icon on every window and message
// box, and the font substitutions.
#pragma once

#include <QIcon>

class QApplication;

namespace selvora {

/// The program's icon at 32 pixels and doubled.
QIcon IconoPrograma();

/// Names the application "Selvora" (the tray item's id, the X window class)
/// with the desktop entry "org.selvora.Selvora" (named after the program's bus
/// name), loads Qt's Spanish translations (the standard buttons read
/// "Aceptar", not "OK") and gives every window the program's icon. True when
/// the translations were found.
bool PrepararAplicacion(QApplication& app);

}  // namespace selvora
