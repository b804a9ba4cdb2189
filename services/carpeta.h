// The program folder: the folder of the executable, where click.wav and the
// portable settings file live.
#pragma once

#include <string>

namespace selvora {

/// The program folder without a trailing separator ("/" for the root): the
/// folder of /proc/self/exe, as the bytes of its name.
std::string CarpetaPrograma();

/// The program folder with a trailing "/" (`carpeta` of the main window): the root
/// "/" stays as it is, as "C:\" does on Windows.
std::string CarpetaConSeparador();

}  // namespace selvora
