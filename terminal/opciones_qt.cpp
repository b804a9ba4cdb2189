#include "terminal/opciones_qt.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace selvora {

namespace {

// Qt's options for every program, as QGuiApplication and QApplication read
// them (and the X11 platform's), each with one dash or two.
constexpr std::array<std::string_view, 12> kConValor{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array<std::string_view, 5> kSinValor{"widgetcount", "reverse", "nograb", "dograb", "sync"};
// Those Qt also reads as "-style=fusion".
constexpr std::array<std::string_view, 3> kConIgual{"style", "stylesheet", "qmljsdebugger"};

template <size_t N>
bool Entre(const std::array<std::string_view, N>& nombres, std::string_view nombre) {
    return std::ranges::find(nombres, nombre) != nombres.end();
}

// How many arguments from `argumentos[i]` on make one toolkit option and its
// value; 0 when it is not one.
size_t LargoDeOpcionQt(const std::vector<std::string>& argumentos, size_t i) {
    std::string_view nombre = argumentos[i];
    if (!nombre.starts_with('-')) return 0;
    nombre.remove_prefix(nombre.starts_with("--") ? 2 : 1);
    if (Entre(kSinValor, nombre)) return 1;
    // Qt takes the next argument as the value whatever it is; the last one has none.
    if (Entre(kConValor, nombre)) return i + 1 < argumentos.size() ? 2 : 1;
    const size_t igual = nombre.find('=');
    return igual != std::string_view::npos && Entre(kConIgual, nombre.substr(0, igual)) ? 1 : 0;
}

}  // namespace

std::vector<std::string> SinOpcionesQt(const std::vector<std::string>& argumentos) {
    std::vector<std::string> propios;
    for (size_t i = 0; i < argumentos.size();) {
        const size_t largo = LargoDeOpcionQt(argumentos, i);
        if (largo == 0) propios.push_back(argumentos[i++]);
        i += largo;
    }
    return propios;
}

}  // namespace selvora
