// The program's translations, compiled into it: the language the session
// asks for, chosen once at start, for the windows (Qt's tr()) and for the
// calculations and the terminal (Traducir()) alike. Qt Core only.
#pragma once

#include "calc/program/idioma.h"

class QTranslator;

namespace selvora {

/// Chooses the language from the session (QLocale::system().uiLanguages())
/// and sets it with ElegirIdioma(Idioma).
Idioma ElegirIdiomaDeLaSesion();

/// Loads the program's translation into `idioma` and sets it for
/// Traducir(); Spanish, the language the program is written in, needs none
/// and clears it. Returns the language set: Spanish when a translation
/// could not be loaded.
Idioma ElegirIdioma(Idioma idioma);

/// The language set by ElegirIdioma; Spanish before any.
Idioma IdiomaDelPrograma();

/// The translator set by ElegirIdioma, for the application to install; null
/// in Spanish.
QTranslator* TraductorDelPrograma();

}  // namespace selvora
