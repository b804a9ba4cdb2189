// The start-at-login box of the main window: ticking and unticking it, and
// its renewal at each start, over the start-at-login service and the
// "Activado" setting.
#pragma once

#include <string>

#include "services/autostart/inicio_sesion.h"

namespace selvora {

class Ajustes;

/// The program that starts at login: the executable "vorel" in `carpeta`
/// (the program folder with its trailing "/").
std::string ProgramaDeInicio(const std::string& carpeta);

/// The box ticked or unticked: ticked, the program of the folder `carpeta`
/// starts at login and "Activado" is saved as "1"; unticked, it no longer
/// does and "0" is saved. A registration that fails changes nothing else;
/// but a program folder the registration cannot name at all (not UTF-8)
/// changes nothing, and the answer is false: the box goes back to unticked.
bool AplicarInicioAutomatico(InicioSesion& inicio, bool marcado, const std::string& carpeta,
                             const Ajustes& ajustes);

/// The main window's start with "Activado" on: the program of `carpeta` is
/// registered again, but a registration the desktop's own settings switched
/// off stays off (the person chose that there; a tick in this program turns
/// it on again).
void RenovarInicioAutomatico(InicioSesion& inicio, const std::string& carpeta, const Ajustes& ajustes);

}  // namespace selvora
