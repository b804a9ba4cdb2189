// The program folder: the folder of the executable, where click.wav and the
// portable settings file live.
#pragma once

#include <string>

namespace selvora {

/// The program folder without a trailing separator ("/" for the root): the
/// folder of /proc/self/exe, as the bytes of its name.
std::string CarpetaPrograma();

/// The program folder with a trailing "/", so a file name can follow it: the
/// root "/" stays as it is.
std::string CarpetaConSeparador();

}  // namespace selvora
