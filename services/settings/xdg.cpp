/*
 * Finds the user's configuration folder: an absolute $XDG_CONFIG_HOME as given, otherwise the home
 * folder plus "/.config", the home taken from `home` or the password database.
 */
#include "services/settings/xdg.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace selvora {

std::string CarpetaConfiguracion(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return xdgConfigHome;
    std::string casa = home != nullptr ? home : "";
    if (casa.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
            casa = pw->pw_dir;
    }
    // With no home found anywhere, casa stays empty and the result is "/.config".
    return casa + "/.config";
}

std::string CarpetaConfiguracion() {
    return CarpetaConfiguracion(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace selvora
