// Which clock the phases are shown at: the chosen country, and whether its
// real clock (the zone's, summer time included) or the table's fixed offset.
// What the windows, the tray and the terminal all start from.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "calc/phases/huso.h"
#include "calc/program/paises.h"
#include "services/settings/ajustes.h"
#include "services/timezones/zonas.h"

namespace selvora {

/// The country saved, or the one found for a first start, and the clock.
struct EleccionHoraria {
    std::string pais;           ///< as saved (possibly a name the table lacks); empty for none
    bool horaOficial = false;   ///< the country's real clock rather than its fixed offset
    bool primerInicio = false;  ///< nothing was saved: the real clock, the country from the computer's zone
};

/// The country whose clock the zone `zona` keeps: the row of that zone, or
/// of another zone of the same country whose clock has agreed with it from
/// `ahora` for a year and will for another (America/Argentina/Cordoba is
/// Argentina; America/Manaus, an hour behind São Paulo, is none).
std::optional<Pais> PaisDeLaZona(const ZonasHorarias& zonas, std::string_view zona,
                                 std::chrono::sys_seconds ahora);

/// The choice in `ajustes`. Where nothing was chosen yet (no country and no
/// clock saved), the real clock, with the country whose clock the computer's
/// zone keeps, or none: a country picked later shows at its own clock
/// wherever the computer is. A file that holds a country without the clock
/// keeps the table's fixed offsets it was saved with.
EleccionHoraria LeerEleccionHoraria(const Ajustes& ajustes, const ZonasHorarias& zonas,
                                    std::chrono::sys_seconds ahora);

/// The clock of `pais`: its zone's with `horaOficial` when the database has
/// it, otherwise (or without `horaOficial`) its fixed offset.
Huso HusoDelPais(const Pais& pais, bool horaOficial, const ZonasHorarias& zonas);

}  // namespace selvora
