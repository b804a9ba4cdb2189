// Where a user's configuration lives under the XDG base directory rules: the
// settings of an installed program and the autostart entries both go there.
#pragma once

#include <string>

namespace selvora {

/// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored,
/// as the rules say), otherwise ~/.config, with the home folder from $HOME or,
/// when that is unset or empty, from the password database. The bytes are
/// used as given: a folder name need not be UTF-8.
std::string CarpetaConfiguracion(const char* xdgConfigHome, const char* home);

/// The same from this process's environment.
std::string CarpetaConfiguracion();

}  // namespace selvora
