// The hook of the one Qt test main (tests/qt_main.cpp).
#pragma once

class QApplication;

namespace selvora::prueba {

/// Called once the suite's QApplication exists, before any test.
void PrepararPruebas(QApplication& app);

}  // namespace selvora::prueba
