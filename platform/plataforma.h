// Which display system the program asks Qt for. On a Wayland session that
// also offers Xwayland the panel runs on X11: there the window manager keeps
// it above other windows, honours its own positions and leaves it off the
// taskbar, none of which a Wayland client may ask for. A platform the person
// chose (QT_QPA_PLATFORM, or -platform on the command line) is kept.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace selvora {

/// The environment variable `nombre`, empty when unset.
using LeerVariable = std::function<std::string(const char* nombre)>;

/// True when the program should run on Xwayland: WAYLAND_DISPLAY and DISPLAY
/// both set, QT_QPA_PLATFORM unset or empty, and no "-platform" among the
/// arguments.
bool PreferirXwayland(const LeerVariable& variable, const std::vector<std::string>& argumentos);

/// The arguments for QApplication: `argv` as given, plus "-platform xcb" when
/// PreferirXwayland says so. An argument rather than QT_QPA_PLATFORM, so the
/// programs this one starts keep the session's own choice.
std::vector<char*> ArgumentosQt(int argc, char** argv);

/// The one line the program ends with when the toolkit can open no display:
/// it names the display it tried (a "-display" argument, else DISPLAY, else
/// WAYLAND_DISPLAY), or says there is none.
std::string AvisoSinPantalla(const LeerVariable& variable, const std::vector<std::string>& argumentos);

}  // namespace selvora
