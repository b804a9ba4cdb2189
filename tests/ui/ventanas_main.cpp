// Test main for the windows: a QApplication on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/aplicacion.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // As the program prepares itself; whether the translations loaded is
    // checked by a test of its own.
    selvora::PrepararAplicacion(app);
    return RUN_ALL_TESTS();
}
