// The program at a terminal: "--help" ("-h"), "--version" ("-v"), "--fases"
// and "--calendario" answer without a window or a display, and any other
// argument is refused there; with no arguments (or only the toolkit's own)
// the program opens its windows as always.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "calc/phases/calendario.h"
#include "calc/program/coordenadas.h"
#include "services/lugares/ciudades.h"
#include "services/timezones/eleccion_horaria.h"
#include "services/timezones/zonas.h"

namespace selvora {

/// What a terminal run prints and the status it ends with.
struct Respuesta {
    std::string salida;   ///< standard output
    std::string errores;  ///< standard error: one line, or nothing
    int estado = 0;       ///< 0 done, 1 the file could not be written, 2 a bad argument
};

/// What the command line needs from outside: today's local date, the
/// country and clock saved in the settings (LeerEleccionHoraria), the moment
/// of the run (the calendar file's stamp) and the time-zone database.
struct Contexto {
    Fecha hoy;
    EleccionHoraria guardada;
    std::chrono::sys_seconds ahora{};
    const ZonasHorarias* zonas = nullptr;       ///< none: every country at its fixed offset, no --zona
    std::optional<Ubicacion> ubicacion{};       ///< the place of one's own saved; none: the country's capital
    const ListaDeCiudades* ciudades = nullptr;  ///< none: --lugar takes capitals and coordinates only
};

/// True when the arguments ask for a terminal run: any of them is not one of
/// the toolkit's options or its value (terminal/opciones_qt.h). A run with
/// none, or with the toolkit's alone, opens the windows.
bool EsOrdenDeTerminal(const std::vector<std::string>& argumentos);

/// The answer to the arguments (without the program name), the toolkit's
/// options passed over.
Respuesta Responder(const std::vector<std::string>& argumentos, const Contexto& contexto);

}  // namespace selvora
