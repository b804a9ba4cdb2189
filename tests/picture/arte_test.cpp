// The committed artwork of the windows: every picture at the size its window
// places it, and its @2x twin at twice that.
#include <gtest/gtest.h>

#include <QImage>

namespace selvora {
namespace {

TEST(Arte, SizesAtOneAndTwoTimes) {
    const struct {
        const char* nombre;
        int ancho, alto;
        const char* simple = ".png";  // the background is kept as a bitmap, read without inflating
    } piezas[] = {
        {"fondo", 405, 282, ".bmp"},
        {"glifo_minimizar_luz", 23, 23},
        {"glifo_maximizar_luz", 23, 23},
        {"glifo_cerrar_luz", 23, 23},
        {"boton_calcular_fase", 91, 30},
        {"boton_calcular_fase_luz", 91, 30},
        {"boton_ayuda", 91, 30},
        {"boton_ayuda_luz", 91, 30},
        {"boton_acerca", 91, 30},
        {"boton_acerca_luz", 91, 30},
        {"boton_calcular", 92, 32},
        {"boton_calcular_luz", 92, 32},
        {"boton_salir", 92, 32},
        {"boton_salir_luz", 92, 32},
        {"bandeja_nueva", 16, 16},
        {"bandeja_izquierda", 16, 16},
        {"bandeja_llena", 16, 16},
        {"bandeja_derecha", 16, 16},
        {"icono", 32, 32},
    };
    for (const auto& pieza : piezas) {
        const QString base = QString(SELVORA_ASSETS "/arte/") + pieza.nombre;
        const QImage simple(base + pieza.simple), doble(base + "@2x.png");
        EXPECT_EQ(simple.size(), QSize(pieza.ancho, pieza.alto)) << pieza.nombre;
        EXPECT_EQ(doble.size(), QSize(2 * pieza.ancho, 2 * pieza.alto)) << pieza.nombre;
    }
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_EQ(QImage(QString(SELVORA_ASSETS "/arte/lanzador/icono_%1.png").arg(lado)).size(),
                  QSize(lado, lado));
}

// Each tray icon lights the part of the disc it stands for: yellow at the
// left or right of the centre row, or nowhere but the ring.
TEST(Arte, TrayIconsLightTheirSide) {
    const struct {
        const char* nombre;
        bool izquierda, derecha;
    } iconos[] = {
        {"bandeja_nueva", false, false},
        {"bandeja_izquierda", true, false},
        {"bandeja_llena", true, true},
        {"bandeja_derecha", false, true},
    };
    auto amarillo = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) < 120; };
    for (const auto& icono : iconos) {
        const QImage imagen(QString(SELVORA_ASSETS "/arte/") + icono.nombre + ".png");
        EXPECT_EQ(amarillo(imagen.pixel(5, 8)), icono.izquierda) << icono.nombre;
        EXPECT_EQ(amarillo(imagen.pixel(10, 8)), icono.derecha) << icono.nombre;
    }
}

}  // namespace
}  // namespace selvora
