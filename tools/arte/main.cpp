// Draws the artwork of the windows into assets/arte, at 1x and @2x, and the
// launcher icons into assets/arte/lanzador. The build embeds every picture of
// assets/arte itself. Run by hand: arte_render <assets folder>.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <vector>

#include "arte.h"

namespace selvora {
namespace {

struct Pieza {
    QString nombre;
    std::function<QImage(int escala)> dibujar;
    Guardado guardado = Guardado::kComprimido;  // at the 1x scale; the @2x always compressed
};

std::vector<Pieza> Piezas() {
    std::vector<Pieza> piezas = {
        {"fondo", [](int e) { return Fondo(e); }, Guardado::kTalCual},
        {"glifo_minimizar_luz", [](int e) { return GlifoEncendido(Glifo::kMinimizar, e); }},
        {"glifo_maximizar_luz", [](int e) { return GlifoEncendido(Glifo::kMaximizar, e); }},
        {"glifo_cerrar_luz", [](int e) { return GlifoEncendido(Glifo::kCerrar, e); }},
        {"bandeja_nueva", [](int e) { return IconoBandeja(LuzBandeja::kNada, 16 * e); }},
        {"bandeja_izquierda", [](int e) { return IconoBandeja(LuzBandeja::kIzquierda, 16 * e); }},
        {"bandeja_llena", [](int e) { return IconoBandeja(LuzBandeja::kTodo, 16 * e); }},
        {"bandeja_derecha", [](int e) { return IconoBandeja(LuzBandeja::kDerecha, 16 * e); }},
        {"icono", [](int e) { return IconoPrograma(32 * e); }},
        {"casilla_marca", [](int e) { return MarcaCasilla(e); }},
        {"flecha_lista", [](int e) { return FlechaLista(e); }},
    };
    const struct {
        const char* nombre;
        const char* texto;
        int ancho, alto;
    } botones[] = {
        {"boton_calcular_fase", "Calcular Fase...", 91, 30},
        {"boton_ayuda", "Ayuda", 91, 30},
        {"boton_acerca", "Acerca de...", 91, 30},
        {"boton_calcular", "Calcular", 92, 32},
        {"boton_salir", "Salir", 92, 32},
    };
    for (const auto& b : botones) {
        const QString texto = QString::fromUtf8(b.texto);
        const int ancho = b.ancho, alto = b.alto;
        piezas.push_back({b.nombre, [=](int e) { return Boton(texto, ancho, alto, false, e); }});
        piezas.push_back(
            {QString(b.nombre) + "_luz", [=](int e) { return Boton(texto, ancho, alto, true, e); }});
    }
    return piezas;
}

int Renderizar(const QString& assets) {
    const QString carpeta = assets + "/arte";
    for (const Pieza& pieza : Piezas()) {
        for (int escala : {1, 2}) {
            const Guardado guardado = escala == 1 ? pieza.guardado : Guardado::kComprimido;
            if (!Guardar(pieza.dibujar(escala), carpeta, pieza.nombre, escala, guardado)) return 1;
        }
    }
    // The tray icons at the other sizes a tray asks for, each at its own size.
    const struct {
        const char* nombre;
        LuzBandeja luz;
    } bandeja[] = {{"bandeja_nueva", LuzBandeja::kNada},
                   {"bandeja_izquierda", LuzBandeja::kIzquierda},
                   {"bandeja_llena", LuzBandeja::kTodo},
                   {"bandeja_derecha", LuzBandeja::kDerecha}};
    for (const auto& b : bandeja)
        for (int lado : kLadosBandeja)
            if (!Guardar(IconoBandeja(b.luz, lado), carpeta, QString("%1_%2").arg(b.nombre).arg(lado), 1))
                return 1;
    // The sizes a desktop launcher looks for, in the icon theme's layout.
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString nombre = QString("icono_%1").arg(lado);
        if (!Guardar(IconoPrograma(lado), carpeta + "/lanzador", nombre, 1)) return 1;
    }
    return 0;
}

}  // namespace
}  // namespace selvora

int main(int argc, char** argv) {
    // Text is drawn, so the fonts need a GUI application (offscreen is enough).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <carpeta assets>\n", argv[0]);
        return 2;
    }
    return selvora::Renderizar(QString::fromLocal8Bit(argv[1]));
}
