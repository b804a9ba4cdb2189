// What the whole application shares, set once before any window: its name,
// its texts and Qt's own in the program's language, the program's icon on every window and message
// box, and the font substitutions.
#pragma once

#include <QIcon>

class QApplication;

namespace selvora {

/// The program's icon at 32 pixels and doubled.
QIcon IconoPrograma();

/// Names the application "Selvora" (the tray item's id, the X window class)
/// with the desktop entry "org.selvora.Selvora" (named after the program's bus
/// name), installs the translations (InstalarTraducciones) and gives every
/// window the program's icon. True when Qt's own translations were found.
bool PrepararAplicacion(QApplication& app);

/// Installs in the application the translations of the language chosen at
/// start (ElegirIdioma): the program's own, and Qt's for its standard
/// buttons and menus (in Spanish they read "Aceptar", not "OK"), in place
/// of those installed before. True when Qt's were found.
bool InstalarTraducciones();

}  // namespace selvora
