// Draws the artwork of the windows into assets/arte, at 1x and @2x, the image
// buttons once more for each language whose caption differs from Spanish's,
// and the launcher icons into assets/arte/lanzador. The build embeds every
// picture of assets/arte itself. Run by hand: arte_render <assets folder>.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "arte.h"

namespace selvora {
namespace {

struct Pieza {
    QString nombre;
    std::function<QImage(int escala)> dibujar;
    Guardado guardado = Guardado::kComprimido;  // at the 1x scale; the @2x always compressed
};

// The captions of the image buttons in each language the program speaks, in
// the order of the codes its translations carry.
constexpr const char* kCodigos[] = {"es", "pt_BR", "pt_PT", "en"};
constexpr int kIdiomas = std::size(kCodigos);

struct BotonConTexto {
    QString nombre;
    int ancho, alto;
    const char* textos[kIdiomas];
};

// clang-format off
const BotonConTexto kBotones[] = {
    // name, width, height;   es                  pt_BR               pt_PT               en
    {"boton_calcular_fase", 91, 30,
                          {"Calcular Fase...", "Calcular Fase...", "Calcular Fase...", "Calculate Phase..."}},
    {"boton_ayuda", 91, 30,
                          {"Ayuda",            "Ajuda",            "Ajuda",            "Help"}},
    {"boton_acerca", 91, 30,
                          {"Acerca de...",     "Sobre...",         "Acerca de...",     "About..."}},
    {"boton_calcular", 92, 32,
                          {"Calcular",         "Calcular",         "Calcular",         "Calculate"}},
    {"boton_salir", 92, 32,
                          {"Salir",            "Sair",             "Sair",             "Exit"}},
};
// clang-format on

// The pictures one button needs, as (suffix of the name, caption): Spanish's
// under the plain name, which every language without a picture of its own
// falls back to; and ".<code>" for each language whose caption differs. A
// caption all the variants of a language agree on (pt_BR and pt_PT) is drawn
// once, under the language alone (".pt"), which the program looks for after
// its own code: no two pictures alike are kept.
std::vector<std::pair<QString, QString>> Versiones(const BotonConTexto& b) {
    std::vector<std::pair<QString, QString>> versiones = {{"", QString::fromUtf8(b.textos[0])}};
    auto lengua = [](int i) { return QString(kCodigos[i]).section('_', 0, 0); };
    for (int i = 1; i < kIdiomas; ++i) {
        if (std::strcmp(b.textos[i], b.textos[0]) == 0) continue;
        bool compartido = true;
        for (int j = 1; j < kIdiomas; ++j)
            if (lengua(j) == lengua(i) && std::strcmp(b.textos[j], b.textos[i]) != 0) compartido = false;
        const QString sufijo = "." + (compartido ? lengua(i) : QString(kCodigos[i]));
        if (std::none_of(versiones.begin(), versiones.end(),
                         [&](const auto& v) { return v.first == sufijo; }))
            versiones.push_back({sufijo, QString::fromUtf8(b.textos[i])});
    }
    return versiones;
}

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
    for (const BotonConTexto& b : kBotones) {
        const int ancho = b.ancho, alto = b.alto;
        for (const auto& version : Versiones(b)) {
            const QString sufijo = version.first, texto = version.second;
            piezas.push_back({b.nombre + sufijo, [=](int e) { return Boton(texto, ancho, alto, false, e); }});
            piezas.push_back(
                {b.nombre + "_luz" + sufijo, [=](int e) { return Boton(texto, ancho, alto, true, e); }});
        }
    }
    return piezas;
}

int Renderizar(const QString& assets) {
    const QString carpeta = assets + "/arte";
    // A language's button pictures are drawn afresh: one whose caption has
    // come to agree with Spanish's is not left behind.
    QDir dir(carpeta);
    for (const BotonConTexto& b : kBotones)
        for (const QString& viejo :
             dir.entryList({b.nombre + ".*.png", b.nombre + "_luz.*.png"}, QDir::Files))
            dir.remove(viejo);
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
