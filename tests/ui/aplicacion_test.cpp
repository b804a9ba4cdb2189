// What every window shares: Qt's standard buttons in Spanish and the
// program's icon.
#include "ui/aplicacion.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace selvora {
namespace {

TEST(Aplicacion, QtsOwnButtonsSpeakSpanish) {
    ASSERT_TRUE(PrepararAplicacion(*qApp)) << "Qt's Spanish translations (qt6-translations-l10n) are missing";
    QMessageBox caja;
    caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // remove('&') drops any mnemonic marker, so the comparison holds whether or not the translated
    // caption underlines a letter.
    EXPECT_EQ(caja.button(QMessageBox::Ok)->text().remove('&'), "Aceptar");
    EXPECT_EQ(caja.button(QMessageBox::Cancel)->text().remove('&'), "Cancelar");
}

TEST(Aplicacion, EveryWindowHasTheProgramsIcon) {
    PrepararAplicacion(*qApp);
    // A new dialog with no icon of its own falls back to the application-wide window icon, so it
    // shows what PrepararAplicacion installed.
    QDialog cualquiera;
    const QIcon icono = cualquiera.windowIcon();
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
    // Both images are converted to one format so that == compares their pixels, not how each one
    // is stored.
    EXPECT_EQ(icono.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(":/arte/icono.png").convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QApplication::applicationName(), "Selvora");
}

}  // namespace
}  // namespace selvora
