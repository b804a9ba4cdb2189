#include "services/settings/carpeta.h"

#include <filesystem>
#include <system_error>

namespace selvora {

std::string CarpetaPrograma() {
    // The link's bytes, not the toolkit's text: a folder whose name is not
    // UTF-8 (an old Latin-1 "Programación") stays the folder it is.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    std::string carpeta = exe.parent_path().string();
    return carpeta.empty() ? "/" : carpeta;
}

std::string CarpetaConSeparador() {
    std::string carpeta = CarpetaPrograma();
    if (carpeta.empty() || carpeta.back() != '/') carpeta.push_back('/');
    return carpeta;
}

}  // namespace selvora
