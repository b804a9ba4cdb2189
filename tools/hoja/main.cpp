// A contact sheet of the committed artwork, to look at before committing it:
// the window background with its buttons in place, both moon picture sets
// (the southern one turned as the control turns it), the icons enlarged.
// Run by hand: hoja_contactos <assets folder> <sheet.png>.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "picture/catalogo.h"

namespace selvora {
namespace {

// Loaded at its own pixel size, whatever the @2x in its name says.
QImage Cargar(const QString& ruta) {
    QImage imagen(ruta);
    imagen.setDevicePixelRatio(1);
    return imagen;
}

int Hoja(const QString& assets, const QString& salida) {
    const QString luna = assets + "/luna/", arte = assets + "/arte/";
    const int columnas = 12, celda = 104;
    const int filasLuna = (108 + columnas - 1) / columnas;
    QImage hoja(columnas * celda * 2 + 30, 300 + filasLuna * (celda + 12) + 20, QImage::Format_RGB32);
    hoja.fill(QColor(70, 70, 80));
    QPainter p(&hoja);
    p.setFont(QFont("DejaVu Sans", 7));
    p.setPen(Qt::white);

    // The main window as laid out: background, buttons, one lit glyph, a Moon.
    p.drawImage(10, 10, Cargar(arte + "fondo.png"));
    const char* botones[] = {"boton_calcular_fase", "boton_ayuda_luz", "boton_acerca"};
    const int izquierdas[] = {240, 2400, 4440};
    for (int i = 0; i < 3; ++i)
        p.drawImage(10 + izquierdas[i] / 15, 10 + 3600 / 15, Cargar(arte + botones[i] + ".png"));
    p.drawImage(10 + 5610 / 15, 10 + 82 / 15, Cargar(arte + "glifo_cerrar_luz.png"));
    p.drawImage(10 + 4200 / 15 + 2, 10 + 1080 / 15 + 2, Cargar(luna + "CLL8_1.png"));
    // The same at @2x, beside it.
    p.drawImage(430, 10, Cargar(arte + "fondo@2x.png").copy(0, 0, 400, 120));
    p.drawImage(850, 10, Cargar(arte + "fondo@2x.png").copy(560, 0, 250, 120));
    int x = 850;
    for (const char* nombre : {"boton_calcular", "boton_calcular_luz", "boton_salir", "boton_salir_luz"}) {
        p.drawImage(x, 140, Cargar(arte + nombre + ".png"));
        p.drawImage(x, 180, Cargar(arte + nombre + "@2x.png"));
        x += 190;
    }
    x = 850;
    for (const char* nombre :
         {"bandeja_nueva", "bandeja_izquierda", "bandeja_llena", "bandeja_derecha", "icono"}) {
        const QImage icono = Cargar(arte + nombre + ".png");
        p.drawImage(x, 250, icono);
        p.drawImage(QRect(x + 36, 250, icono.width() * 2, icono.height() * 2),
                    Cargar(arte + nombre + "@2x.png"));
        x += 110;
    }
    x = 1420;
    for (const char* nombre : {"glifo_minimizar_luz", "glifo_maximizar_luz", "glifo_cerrar_luz"}) {
        p.drawImage(x, 140, Cargar(arte + nombre + "@2x.png"));
        x += 56;
    }

    // Both sets, northern on the left, southern (turned) on the right.
    int i = 0;
    for (const Lamina& lamina : Catalogo()) {
        const QImage norte = Cargar(luna + QString::fromStdString(lamina.archivo) + ".png");
        const int cx = (i % columnas) * celda + 10, cy = 300 + (i / columnas) * (celda + 12);
        p.drawImage(cx, cy, norte);
        p.drawImage(cx + columnas * celda + 10, cy, norte.mirrored(true, true));
        const QString rotulo = QString::fromStdString(lamina.archivo) + "  " + QString::number(lamina.parte);
        p.drawText(cx, cy + 100 + 10, rotulo);
        p.drawText(cx + columnas * celda + 10, cy + 100 + 10, rotulo);
        ++i;
    }
    return hoja.save(salida) ? 0 : 1;
}

}  // namespace
}  // namespace selvora

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <carpeta assets> <hoja.png>\n", argv[0]);
        return 2;
    }
    return selvora::Hoja(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
