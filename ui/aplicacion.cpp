#include "ui/aplicacion.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

bool PrepararAplicacion(QApplication& app) {
    QApplication::setApplicationName("Selvora");
    QGuiApplication::setDesktopFileName("org.selvora.Selvora");
    QApplication::setWindowIcon(IconoPrograma());
    RegistrarSustitucionesDeFuentes();
    InstalarAccesibilidad();
    // The interface is Spanish whatever the session's language, Qt's own
    // buttons and menus too. Qt's translations, not ours.
    auto* traduccion = new QTranslator(&app);
    if (!traduccion->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduccion;
        return false;
    }
    QApplication::installTranslator(traduccion);
    return true;
}

}  // namespace selvora
