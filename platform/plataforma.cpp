/*
 * Chooses the arguments Qt starts with and words the message for a display that cannot be opened.
 * ArgumentosQt reads the real environment through a lambda and hands it to PreferirXwayland; both
 * decisions take the environment as a function, so they see only what that function returns.
 */
#include "platform/plataforma.h"

#include <algorithm>
#include <cstdlib>

#include "calc/program/traduccion.h"

namespace selvora {

bool PreferirXwayland(const LeerVariable& variable, const std::vector<std::string>& argumentos) {
    if (!variable("QT_QPA_PLATFORM").empty()) return false;
    // Only an argument exactly equal to "-platform" or "--platform" counts.
    const bool elegida = std::any_of(argumentos.begin(), argumentos.end(), [](const std::string& a) {
        return a == "-platform" || a == "--platform";
    });
    if (elegida) return false;
    // Both must be set: Wayland alone leaves no X server for "xcb" to reach.
    return !variable("WAYLAND_DISPLAY").empty() && !variable("DISPLAY").empty();
}

std::string AvisoSinPantalla(const LeerVariable& variable, const std::vector<std::string>& argumentos) {
    std::string pantalla;
    const auto opcion = std::find_if(argumentos.begin(), argumentos.end(), [](const std::string& a) {
        return a == "-display" || a == "--display";
    });
    // A "-display" given as the last argument has no value and falls through to the environment.
    if (opcion != argumentos.end() && opcion + 1 != argumentos.end()) pantalla = *(opcion + 1);
    if (pantalla.empty()) pantalla = variable("DISPLAY");
    if (pantalla.empty()) pantalla = variable("WAYLAND_DISPLAY");
    const std::string causa =
        Traducir("Plataforma", "Selvora necesita un escritorio gráfico (X11 o Wayland).");
    if (pantalla.empty())
        return Traducir("Plataforma",
                        "No se puede abrir la pantalla: no hay ninguna (DISPLAY y WAYLAND_DISPLAY están "
                        "vacías).") +
               " " + causa;
    return Completar(Traducir("Plataforma", "No se puede abrir la pantalla \"%1\"."), {pantalla}) + " " +
           causa;
}

std::vector<char*> ArgumentosQt(int argc, char** argv) {
    std::vector<char*> argumentos(argv, argv + argc);
    // The program name is left out; std::min keeps the range empty when argc is 0.
    const std::vector<std::string> textos(argv + std::min(argc, 1), argv + argc);
    const LeerVariable entorno = [](const char* nombre) {
        const char* valor = std::getenv(nombre);
        return std::string(valor ? valor : "");
    };
    if (PreferirXwayland(entorno, textos)) {
        // Static, so the pointers pushed below stay valid after this function returns.
        static char opcion[] = "-platform";
        static char xcb[] = "xcb";
        argumentos.push_back(opcion);
        argumentos.push_back(xcb);
    }
    argumentos.push_back(nullptr);  // argv[argc] is null, as for main
    return argumentos;
}

}  // namespace selvora
