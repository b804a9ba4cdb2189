// Renders the northern set of moon pictures into assets/luna: every slot of
// the catalogue at 100 pixels and at 200 (@2x). The build embeds every
// picture of the folder. Run by hand: luna_render <assets folder>.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "picture/catalogo.h"
#include "pintor.h"

namespace selvora {
namespace {

constexpr int kLado = 100;
constexpr double kDiametro = 77;

double Parte(const QImage& imagen) {
    int iluminados, disco;
    PintorLuna::Contar(imagen, iluminados, disco);
    return 100.0 * iluminados / disco;
}

// The phase angle whose picture has the catalogue's share. The lit area shrinks
// as the angle grows, so a bisection finds it; a share of 100 takes the widest
// angle that still lights every pixel (a Moon that looks full but is not quite).
double AnguloPara(const PintorLuna& pintor, int parte, bool derecha) {
    int iluminados, disco;
    PintorLuna::Contar(pintor.Pintar(180, derecha, false), iluminados, disco);
    auto luces = [&](double angulo) {
        int n, d;
        PintorLuna::Contar(pintor.Pintar(angulo, derecha), n, d);
        return n;
    };
    const double objetivo = parte == 100 ? disco - 0.5 : parte / 100.0 * disco;
    double bajo = 0, alto = 180;  // luces(bajo) >= objetivo > luces(alto)
    for (int i = 0; i < 40; ++i) {
        const double medio = (bajo + alto) / 2;
        (luces(medio) >= objetivo ? bajo : alto) = medio;
    }
    return bajo;
}

// The half-width in degrees of a hairline crescent that lights a few pixels but
// well under half a percent of the disc: visible, yet a share of 0.
double AperturaHilo(const PintorLuna& pintor, bool derecha) {
    double apertura = 1;
    for (double prueba = 1; prueba < 90; prueba += 0.5) {
        if (Parte(pintor.PintarHilo(derecha, prueba)) >= 0.42) break;
        apertura = prueba;
    }
    return apertura;
}

bool Guardar(const QImage& imagen, const QString& ruta) {
    if (imagen.save(ruta, "PNG")) return true;
    std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
    return false;
}

int Renderizar(const QString& carpetaAssets) {
    const QDir carpeta(carpetaAssets + "/luna");
    if (!QDir().mkpath(carpeta.path())) return 1;
    const PintorLuna simple(kLado, kDiametro, 3), doble(2 * kLado, 2 * kDiametro, 2);

    const QImage nueva = simple.Pintar(180, true, false), nueva2x = doble.Pintar(180, true, false);
    for (const Lamina& lamina : Catalogo()) {
        QImage imagen = nueva, imagen2x = nueva2x;
        double angulo = 180;
        if (lamina.parte == 0 && !lamina.comoNueva) {
            const bool derecha = lamina.lado != Lado::kIzquierda;
            angulo = AperturaHilo(simple, derecha);
            imagen = simple.PintarHilo(derecha, angulo);
            imagen2x = doble.PintarHilo(derecha, angulo);
        } else if (!lamina.comoNueva) {
            const bool derecha = lamina.lado != Lado::kIzquierda;
            angulo = lamina.lado == Lado::kTodo ? 0 : AnguloPara(simple, lamina.parte, derecha);
            imagen = simple.Pintar(angulo, derecha);
            imagen2x = doble.Pintar(angulo, derecha);
        }
        const QString nombre = QString::fromStdString(lamina.archivo);
        if (!Guardar(imagen, carpeta.filePath(nombre + ".png")) ||
            !Guardar(imagen2x, carpeta.filePath(nombre + "@2x.png")))
            return 1;
        std::printf("%-10s tabla %3d  1x %6.2f  2x %6.2f  angulo %7.3f\n", lamina.archivo.c_str(),
                    lamina.parte, Parte(imagen), Parte(imagen2x), angulo);
    }
    return 0;
}

}  // namespace
}  // namespace selvora

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <carpeta assets>\n", argv[0]);
        return 2;
    }
    return selvora::Renderizar(QString::fromLocal8Bit(argv[1]));
}
