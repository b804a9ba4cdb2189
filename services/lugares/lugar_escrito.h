// A place as a person writes it: a capital, a city of the desktop's list, or
// coordinates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/program/coordenadas.h"
#include "calc/program/paises.h"
#include "services/lugares/ciudades.h"

namespace selvora {

/// What a written place turned out to be.
struct LugarEscrito {
    std::optional<Ubicacion> ubicacion;  ///< none: not a place the program knows
    bool sinLista = false;               ///< the city list could not be read, so no city was looked for
};

/// The place `escrito` names, without regard to case or accents: coordinates
/// (LeerCoordenadas, named by TextoCoordenadas), a country's capital, or a
/// city of `ciudades`, those of `pais` first and then those of the other
/// countries in the table's order. Null `ciudades` looks for no city.
LugarEscrito ReconocerLugar(std::string_view escrito, const std::optional<Pais>& pais,
                            const ListaDeCiudades* ciudades);

/// The place the desktop's location `donde` stands for: the nearest city of
/// `ciudades` or capital of the table's countries, when one lies within
/// `radioKm`; otherwise `donde` itself, named by its coordinates.
Ubicacion LugarCercano(Coordenadas donde, const ListaDeCiudades* ciudades, double radioKm = 100);

/// The line that says `escrito` is no place known, in the program's
/// language, with what is known instead.
std::string LineaLugarDesconocido(std::string_view escrito, const LugarEscrito& reconocido);

}  // namespace selvora
