// The windows' suite prepares the application as the program does; whether
// the translations loaded is checked by a test of its own.
#include <QApplication>

#include "tests/qt_main.h"
#include "ui/aplicacion.h"

namespace selvora::prueba {

void PrepararPruebas(QApplication& app) {
    QApplication::setQuitOnLastWindowClosed(false);
    PrepararAplicacion(app);
}

}  // namespace selvora::prueba
