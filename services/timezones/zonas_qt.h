// The system's time-zone database (Debian's tzdata) read through Qt's
// QTimeZone: the only place the program reads it.
#pragma once

#include "services/timezones/zonas.h"

namespace selvora {

class ZonasDelSistema : public ZonasHorarias {
  public:
    std::shared_ptr<const ZonaHoraria> Abrir(std::string_view nombre) const override;
    std::string DelSistema() const override;
    bool MismoPais(std::string_view a, std::string_view b) const override;
};

/// The zone's name in a TZ value or a path to a zone file: "Europe/Madrid"
/// for "Europe/Madrid", ":Europe/Madrid", "/usr/share/zoneinfo/Europe/Madrid"
/// and "posix/Europe/Madrid"; the text as it is otherwise.
std::string NombreDeZona(std::string_view valor);

}  // namespace selvora
