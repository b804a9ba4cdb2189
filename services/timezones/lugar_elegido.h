// Where the user is and by which clock: the one value the windows, the tray
// host, the phase notices and the terminal show the phases for. Made from
// the settings by LeerLugarElegido, beside the reader of the clock choice.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/phases/huso.h"
#include "calc/program/coordenadas.h"
#include "calc/program/hemisferio.h"
#include "calc/program/paises.h"
#include "services/settings/ajustes.h"
#include "services/timezones/eleccion_horaria.h"
#include "services/timezones/zonas.h"

namespace selvora {

struct LugarElegido {
    std::optional<Pais> pais;  ///< the country's row; none when no listed country is chosen
    Huso huso;                 ///< its clock: the zone's, or a fixed offset
    Hemisferio hemisferio = Hemisferio::kNorte;
    /// The place as people read it: the country's shown name ("México D.F."),
    /// a zone's name ("Europe/Madrid"), or empty for an offset alone.
    std::string nombre;
    /// Where the Moon rises and sets for the user: the place of one's own
    /// saved, else the country's capital; none without either.
    std::optional<Ubicacion> ubicacion;
};

/// The place of the choice `eleccion`: its country as LugarDelPais makes it.
/// Without a listed country, the offset `husoSinPais` in the northern
/// hemisphere: the windows and the terminal start from kHusoSinPais, the
/// tray host from kHusoSinPaisBandeja.
LugarElegido LugarDeEleccion(const EleccionHoraria& eleccion, const ZonasHorarias* zonas,
                             int16_t husoSinPais);

/// The same for the choice saved in `ajustes` now (LeerEleccionHoraria),
/// with the place of one's own saved there, when there is one.
LugarElegido LeerLugarElegido(const Ajustes& ajustes, const ZonasHorarias& zonas,
                              std::chrono::sys_seconds ahora, int16_t husoSinPais);

/// A country chosen by hand (a selector, --pais) at its real clock when
/// `horaOficial` and `zonas` has its zone, else at its fixed offset; null
/// `zonas` (no database at hand) is the fixed offset.
LugarElegido LugarDelPais(const Pais& pais, bool horaOficial, const ZonasHorarias* zonas);

/// The place of one's own saved in `ajustes`; none when none is saved or
/// its coordinates cannot be read. Named by its coordinates when saved
/// without a name.
std::optional<Ubicacion> UbicacionGuardada(const Ajustes& ajustes);

/// Saves `ubicacion` as the place of one's own; none clears it, and the
/// country's capital is the place again.
void GuardarUbicacion(const Ajustes& ajustes, const std::optional<Ubicacion>& ubicacion);

}  // namespace selvora
