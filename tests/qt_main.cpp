// The one test main of the suites that build Qt objects: a QApplication on
// the offscreen platform, unless the environment asks for a display, so the
// windows, the notification icon and QSaveFile work without one. A suite
// that prepares the application further, as the program does, defines
// PrepararPruebas (the windows' suite, in tests/ui/preparar.cpp).
#include <QApplication>

#include <gtest/gtest.h>

#include "tests/qt_main.h"

namespace selvora::prueba {

// Nothing more for the other suites: the linker takes a suite's own
// definition over this one.
__attribute__((weak)) void PrepararPruebas(QApplication&) {}

}  // namespace selvora::prueba

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    selvora::prueba::PrepararPruebas(app);
    return RUN_ALL_TESTS();
}
