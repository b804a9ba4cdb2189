#include "services/sysinfo/info_sistema.h"

#include <algorithm>
#include <cctype>

namespace selvora {
namespace {

// The tools any desktop may have, best first.
const std::vector<OrdenInfo>& Herramientas() {
    static const std::vector<OrdenInfo> herramientas{
        {"hardinfo", {}}, {"kinfocenter", {}}, {"gnome-system-monitor", {}}, {"xfce4-taskmanager", {}}};
    return herramientas;
}

// Each desktop's own page about the system. GNOME Settings 40 to 45 calls its
// About page "info-overview"; Unity sessions run the same Settings.
struct Propio {
    std::string_view escritorio;
    OrdenInfo orden;
};
const std::vector<Propio>& Propios() {
    static const std::vector<Propio> propios{{"GNOME", {"gnome-control-center", {"info-overview"}}},
                                             {"Unity", {"gnome-control-center", {"info-overview"}}},
                                             {"KDE", {"kinfocenter", {}}}};
    return propios;
}

bool MismoNombre(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::vector<OrdenInfo> ProgramasInfoSistema(std::string_view escritorios) {
    std::vector<OrdenInfo> programas;
    const auto agregar = [&programas](const OrdenInfo& orden) {
        if (std::ranges::find(programas, orden.programa, &OrdenInfo::programa) == programas.end())
            programas.push_back(orden);
    };
    // The session's desktops in its own order: "ubuntu:GNOME" is GNOME's.
    for (std::size_t desde = 0; desde <= escritorios.size();) {
        const std::size_t hasta = std::min(escritorios.find(':', desde), escritorios.size());
        const std::string_view nombre = escritorios.substr(desde, hasta - desde);
        for (const Propio& propio : Propios())
            if (MismoNombre(nombre, propio.escritorio)) agregar(propio.orden);
        desde = hasta + 1;
    }
    for (const OrdenInfo& herramienta : Herramientas()) agregar(herramienta);
    return programas;
}

}  // namespace selvora
