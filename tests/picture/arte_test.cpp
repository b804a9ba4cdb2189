// The committed artwork of the windows: every picture at the size its window
// places it, and its @2x twin at twice that.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QImage>
#include <QSet>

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

// The image buttons have their captions drawn in: a language whose caption
// differs from Spanish's has its own pictures, at the same sizes, and no
// other language picture is kept (one alike to Spanish's, or to another
// variant of the same language, is left to the fallback).
TEST(Arte, ButtonsOfEachLanguage) {
    const struct {
        const char* nombre;
        const char* idioma;  // a code, or a language all whose variants agree
    } propios[] = {
        {"boton_calcular_fase", "en"},  // "Calculate Phase..."
        {"boton_ayuda", "pt"},          // "Ajuda"
        {"boton_ayuda", "en"},          // "Help"
        {"boton_acerca", "pt_BR"},      // "Sobre...": Portugal's is Spanish's "Acerca de..."
        {"boton_acerca", "en"},         // "About..."
        {"boton_calcular", "en"},       // "Calculate"
        {"boton_salir", "pt"},          // "Sair"
        {"boton_salir", "en"},          // "Exit"
    };
    const QString carpeta = SELVORA_ASSETS "/arte/";
    QSet<QString> esperados;
    for (const auto& propio : propios) {
        for (const char* luz : {"", "_luz"}) {
            for (const char* doble : {"", "@2x"}) {
                const QString espanol = QString(propio.nombre) + luz + doble + ".png";
                const QString suyo = QString(propio.nombre) + luz + "." + propio.idioma + doble + ".png";
                esperados.insert(suyo);
                const QImage deEspanol(carpeta + espanol), delIdioma(carpeta + suyo);
                ASSERT_FALSE(delIdioma.isNull()) << qPrintable(suyo);
                EXPECT_EQ(delIdioma.size(), deEspanol.size()) << qPrintable(suyo);
                EXPECT_FALSE(delIdioma.convertToFormat(QImage::Format_ARGB32) ==
                             deEspanol.convertToFormat(QImage::Format_ARGB32))
                    << qPrintable(suyo);
            }
        }
    }
    const QStringList hallados = QDir(carpeta).entryList({"boton_*.*.png"}, QDir::Files);
    EXPECT_EQ(QSet<QString>(hallados.begin(), hallados.end()), esperados);
}

// Every button's caption, in every language and at both sizes, lies whole
// inside the plate: clear plate on both sides of its letters, which a caption
// too long for the plate and cut at its edges would not leave.
TEST(Arte, CaptionsFitInsideThePlate) {
    const QDir carpeta(SELVORA_ASSETS "/arte");
    const QStringList botones = carpeta.entryList({"boton_*.png"}, QDir::Files);
    ASSERT_FALSE(botones.isEmpty());
    for (const QString& nombre : botones) {
        const QImage imagen = QImage(carpeta.filePath(nombre)).convertToFormat(QImage::Format_ARGB32);
        const int escala = nombre.contains("@2x") ? 2 : 1;
        // The plate lies 3 pixels in from the picture's edges; the letters are white.
        const int desde = 3 * escala, hasta = imagen.width() - 3 * escala;
        int izquierda = hasta, derecha = desde - 1;
        for (int y = 0; y < imagen.height(); ++y) {
            for (int x = desde; x < hasta; ++x) {
                const QRgb c = imagen.pixel(x, y);
                if (qAlpha(c) == 255 && qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                }
            }
        }
        ASSERT_LE(izquierda, derecha) << "no caption in " << qPrintable(nombre);
        EXPECT_GE(izquierda - desde, 2 * escala) << qPrintable(nombre);
        EXPECT_GE(hasta - 1 - derecha, 2 * escala) << qPrintable(nombre);
    }
}

}  // namespace
}  // namespace selvora
