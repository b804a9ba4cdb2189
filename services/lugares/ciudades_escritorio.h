// The desktop's list of the world's cities: GNOME's weather library's
// Locations.xml (Debian's libgweather-4-common), its names in the program's
// language through that library's own message catalogue. Read at run time,
// once, when a city is first asked for; Qt Core only.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "calc/program/idioma.h"
#include "services/lugares/ciudades.h"

namespace selvora {

/// Where Debian keeps the list.
inline constexpr const char* kListaDeCiudades = "/usr/share/libgweather-4/Locations.xml";

/// The weather library's catalogue of place names for `idioma`; empty for
/// English, the list's own language.
std::string CatalogoDeCiudades(Idioma idioma);

class CiudadesDelEscritorio : public ListaDeCiudades {
  public:
    /// The list in `lista`, its names translated by the catalogue `catalogo`
    /// (none: as the list has them).
    explicit CiudadesDelEscritorio(std::string lista = kListaDeCiudades, std::string catalogo = {});

    std::optional<std::vector<Ciudad>> DelPais(std::string_view iso) const override;

  private:
    void Leer() const;

    std::string lista_, catalogo_;
    mutable std::once_flag leida_;
    mutable bool hayLista_ = false;
    mutable std::map<std::string, std::vector<Ciudad>, std::less<>> porPais_;
};

}  // namespace selvora
