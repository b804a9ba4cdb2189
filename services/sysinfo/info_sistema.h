// The system-information programs "Info. del sistema..." may start: the
// desktop's own first, then the tools any desktop may have.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace selvora {

/// A program by its name on PATH, with the arguments it is started with.
struct OrdenInfo {
    std::string programa;
    std::vector<std::string> argumentos;

    bool operator==(const OrdenInfo&) const = default;
};

/// The programs to try, best first, in a session whose XDG_CURRENT_DESKTOP is
/// `escritorios` (names with ":" between them, "ubuntu:GNOME"; empty when unknown).
std::vector<OrdenInfo> ProgramasInfoSistema(std::string_view escritorios);

}  // namespace selvora
