// The desktop's list of the world's cities, as the program asks it: the
// cities of one country, named in the program's language.
// services/lugares/ciudades_escritorio.h reads it; a test hands in its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/program/coordenadas.h"

namespace selvora {

struct Ciudad {
    std::string nombre;  ///< in the program's language where the list has it so
    Coordenadas coordenadas;
};

class ListaDeCiudades {
  public:
    virtual ~ListaDeCiudades() = default;
    /// The cities of the country whose ISO 3166 code is `iso` ("AR"), in
    /// the order of their names; none when there is no list to read.
    virtual std::optional<std::vector<Ciudad>> DelPais(std::string_view iso) const = 0;
};

}  // namespace selvora
