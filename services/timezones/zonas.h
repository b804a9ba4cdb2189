// The system's time-zone database, as the program asks it: a zone by its
// name, the computer's own zone, and whether two zones are of one country.
// services/zonas_qt.h reads it through Qt; a test hands in zones of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calc/phases/huso.h"

namespace selvora {

class ZonasHorarias {
  public:
    virtual ~ZonasHorarias() = default;
    /// The zone named `nombre` ("Europe/Madrid"); null when the database has
    /// none by that name, or there is no database.
    virtual std::shared_ptr<const ZonaHoraria> Abrir(std::string_view nombre) const = 0;
    /// The name of the computer's own zone (from TZ, else /etc/localtime);
    /// empty when it has none the database knows by name.
    virtual std::string DelSistema() const = 0;
    /// True when zones `a` and `b` both lie in one country.
    virtual bool MismoPais(std::string_view a, std::string_view b) const = 0;
};

}  // namespace selvora
