// The control as a window shows it: which slot is visible after each call, and
// what it paints.
#include "picture/control_luna.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <memory>

namespace selvora {
namespace {

std::string Visibles(const ControlLuna& control) {
    std::string texto;
    for (const Casilla& c : control.CasillasVisibles())
        texto += (texto.empty() ? "" : " ") + c.nombre +
                 (c.elemento >= 0 ? "[" + std::to_string(c.elemento) + "]" : "");
    return texto;
}

QImage Pintado(ControlLuna& control) {
    QImage imagen(control.size(), QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    control.render(&imagen);
    return imagen;
}

// Night-side pixels of the painted disc on its left and right halves.
std::pair<int, int> SombraPorLado(const QImage& imagen) {
    int izquierda = 0, derecha = 0;
    for (int y = 2; y < 102; ++y)
        for (int x = 2; x < 102; ++x)
            if (const int g = qGray(imagen.pixel(x, y)); g > 0 && g <= 51) (x < 52 ? izquierda : derecha)++;
    return {izquierda, derecha};
}

TEST(ControlLuna, BothClassesShowTheSameSlot) {
    ControlLunaSur sur;
    ControlLunaNorte norte;
    // Expected: the slots casilla_test.cpp's January 2004 table gives; no slot for what is not a date.
    const struct {
        const char* fecha;
        int16_t huso;
        const char* visibles;
    } casos[] = {
        {"10/1/2004", 0, "LLM8[2]"}, {"21/1/2004", -3, "nueva"}, {"31/2/2004", 0, ""}, {"", 0, ""},
        {"1/1/100", 0, ""},
    };
    for (const auto& c : casos) {
        const std::string fecha = c.fecha;
        const int16_t huso = c.huso;
        for (ControlLuna* control : {static_cast<ControlLuna*>(&sur), static_cast<ControlLuna*>(&norte)}) {
            control->BorrarFases();
            control->MostrarFase(fecha, huso);
            EXPECT_EQ(fecha, c.fecha);
            EXPECT_EQ(huso, c.huso);
        }
        EXPECT_EQ(Visibles(sur), Visibles(norte)) << c.fecha;
        EXPECT_EQ(Visibles(norte), c.visibles) << c.fecha;
    }
}

TEST(ControlLuna, LeadingZerosSelectTheSameSlot) {
    ControlLunaNorte conCeros, sinCeros;
    conCeros.MostrarFase("05/01/2004", 2);
    sinCeros.MostrarFase("5/1/2004", 2);
    EXPECT_NE(Visibles(conCeros), "");
    EXPECT_EQ(Visibles(conCeros), Visibles(sinCeros));
}

TEST(ControlLuna, MostrarFaseNeverHidesAndBorrarFasesClearsAll) {
    QWidget ventana;
    ventana.setAutoFillBackground(true);
    ventana.setPalette(QPalette(QColor(200, 0, 0)));
    ventana.resize(200, 200);
    auto* control = new ControlLunaNorte(&ventana);
    control->setGeometry(10, 10, 105, 97);
    EXPECT_EQ(Visibles(*control), "");
    control->MostrarFase("10/1/2004", 0);
    control->MostrarFase("15/1/2004", 0);
    control->MostrarFase("10/1/2004", 0);
    EXPECT_EQ(Visibles(*control), "menguante LLM8[2]");
    control->BorrarFases();
    EXPECT_EQ(Visibles(*control), "");
    // Blank: the control paints nothing and the window's background shows through.
    QImage imagen(ventana.size(), QImage::Format_ARGB32);
    ventana.render(&imagen);
    for (int y = 10; y < 107; ++y)
        for (int x = 10; x < 115; ++x)
            ASSERT_EQ(QColor(imagen.pixel(x, y)), QColor(200, 0, 0)) << x << "," << y;
}

// The waning Moon of 10/1/2004 is lit from the left in the northern sky and
// from the right in the southern one, inside a sunken frame: the southern
// picture is the northern one turned through 180 degrees.
TEST(ControlLuna, PaintsThePictureOfItsHemisphere) {
    ControlLunaSur sur;
    ControlLunaNorte norte;
    const QImage guardada(SELVORA_ASSETS "/luna/LLM8_2.png");
    for (ControlLuna* control : {static_cast<ControlLuna*>(&sur), static_cast<ControlLuna*>(&norte)}) {
        control->resize(control->sizeHint());
        control->BorrarFases();
        control->MostrarFase("10/1/2004", 0);
        const QImage imagen = Pintado(*control);
        const bool girada = control->Conjunto() == Hemisferio::kSur;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(qGray(imagen.pixel(x + 2, y + 2)),
                          qGray(girada ? guardada.pixel(99 - x, 99 - y) : guardada.pixel(x, y)))
                    << x << "," << y;
        // The sliver of night lies on the side away from the Sun.
        const auto [izquierda, derecha] = SombraPorLado(imagen);
        EXPECT_GT(girada ? izquierda : derecha, 10 * (girada ? derecha : izquierda) + 10);
        EXPECT_EQ(QColor(imagen.pixel(0, 50)), QColor(128, 128, 128)) << "frame";
        EXPECT_EQ(QColor(imagen.pixel(103, 50)), QColor(255, 255, 255)) << "frame";
    }
}

// Four days into a nine-day interval after a new moon: a thin crescent on the
// right in the north, on the left in the south; the day after the new moon both
// show the dark disc.
TEST(ControlLuna, SetsAreTurnedThrough180Degrees) {
    ControlLunaSur sur;
    ControlLunaNorte norte;
    const QImage n = norte.Imagen({"NC9", 4}, 1).toImage(), s = sur.Imagen({"NC9", 4}, 1).toImage();
    int derechaNorte = 0, izquierdaSur = 0, total = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (qGray(n.pixel(x, y)) > 51) total++, derechaNorte += x >= 50;
            if (qGray(s.pixel(x, y)) > 51) izquierdaSur += x < 50;
        }
    EXPECT_GT(total, 0);
    EXPECT_EQ(derechaNorte, total);
    EXPECT_EQ(izquierdaSur, total);
    EXPECT_EQ(norte.Imagen({"NC9", 0}, 1).toImage(), norte.Imagen({"nueva", -1}, 1).toImage());
    EXPECT_EQ(sur.Imagen({"NC9", 0}, 1).toImage(), sur.Imagen({"nueva", -1}, 1).toImage());
}

// On a screen scaled 200 % the control paints the @2x picture pixel for pixel.
TEST(ControlLuna, PaintsTheDoubleSizePictureOnAScaledScreen) {
    ControlLunaNorte control;
    control.resize(control.sizeHint());
    control.MostrarFase("10/1/2004", 0);
    QImage imagen(control.size() * 2, QImage::Format_ARGB32);
    imagen.setDevicePixelRatio(2);
    imagen.fill(Qt::transparent);
    control.render(&imagen);
    const QImage doble(SELVORA_ASSETS "/luna/LLM8_2@2x.png");
    ASSERT_EQ(doble.size(), QSize(200, 200));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(qGray(imagen.pixel(x + 4, y + 4)), qGray(doble.pixel(x, y))) << x << "," << y;
}

// Counts what reaches the screen.
class ControlContado : public ControlLunaNorte {
  public:
    int pintadas = 0;

  protected:
    void paintEvent(QPaintEvent* event) override {
        ++pintadas;
        ControlLunaNorte::paintEvent(event);
    }
};

// The main window clears and shows the picture every 10 ms: only a change of
// picture may cost a repaint.
TEST(ControlLuna, RepaintsOnlyWhenThePictureChanges) {
    ControlContado control;
    control.resize(control.sizeHint());
    control.show();
    // The check is queued after the tick, and the repaint it asks for after that.
    auto esperar = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    auto tick = [&](const char* fecha) {
        control.BorrarFases();
        control.MostrarFase(fecha, 0);
        esperar();
    };
    tick("10/1/2004");
    const int primeras = control.pintadas;
    EXPECT_GT(primeras, 0);
    for (int i = 0; i < 20; ++i) tick("10/1/2004");
    EXPECT_EQ(control.pintadas, primeras);
    tick("11/1/2004");
    EXPECT_EQ(control.pintadas, primeras + 1);
    control.BorrarFases();
    esperar();
    EXPECT_EQ(control.pintadas, primeras + 2);
}

TEST(ControlLuna, HighResolutionPictures) {
    ControlLunaNorte control;
    const QPixmap simple = control.Imagen({"llena", -1}, 1.0), doble = control.Imagen({"llena", -1}, 2.0);
    EXPECT_EQ(simple.size(), QSize(100, 100));
    EXPECT_EQ(doble.size(), QSize(200, 200));
    EXPECT_EQ(doble.devicePixelRatio(), 2.0);
    EXPECT_EQ(doble.deviceIndependentSize(), QSizeF(100, 100));
    EXPECT_TRUE(control.Imagen({"NC5", 0}, 1.0).isNull());
}

TEST(ControlLuna, DesignSizes) {
    EXPECT_EQ(ControlLunaSur().sizeHint(), QSize(111, 110));
    EXPECT_EQ(ControlLunaNorte().sizeHint(), QSize(105, 105));
}

}  // namespace
}  // namespace selvora
