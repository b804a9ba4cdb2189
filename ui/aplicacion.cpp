#include "ui/aplicacion.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "services/idioma/traduccion_qt.h"
#include "ui/accesibilidad.h"
#include "ui/controles.h"
#include "ui/fuentes.h"

namespace selvora {

QIcon IconoPrograma() {
    QIcon icono;
    icono.addPixmap(ArteEnPixeles("icono"));
    icono.addPixmap(ArteEnPixeles("icono@2x"));
    return icono;
}

bool PrepararAplicacion(QApplication&) {
    QApplication::setApplicationName("Selvora");
    QGuiApplication::setDesktopFileName("org.selvora.Selvora");
    QApplication::setWindowIcon(IconoPrograma());
    RegistrarSustitucionesDeFuentes();
    InstalarAccesibilidad();
    return InstalarTraducciones();
}

bool InstalarTraducciones() {
    // Qt's own buttons and menus in the program's language: Qt's translations,
    // not ours. Debian ships Brazil's Portuguese of them and not Portugal's,
    // whose Qt texts differ from Brazil's in a handful of words: Portugal
    // gets Brazil's.
    static QTranslator deQt;
    static QTranslator* delPrograma = nullptr;
    QApplication::removeTranslator(&deQt);
    if (delPrograma != nullptr) QApplication::removeTranslator(delPrograma);
    const Idioma idioma = IdiomaDelPrograma();
    const QString codigo = idioma == Idioma::kPortuguesDePortugal
                               ? QStringLiteral("pt_BR")
                               : QString::fromLatin1(CodigoDeIdioma(idioma));
    const bool hallada = deQt.load("qtbase_" + codigo, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (hallada) QApplication::installTranslator(&deQt);
    delPrograma = TraductorDelPrograma();
    if (delPrograma != nullptr) QApplication::installTranslator(delPrograma);
    return hallada;
}

}  // namespace selvora
