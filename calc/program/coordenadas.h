// A place: its name and where it lies, typed as its latitude and longitude
// or found by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/moon/salidas_luna.h"

namespace selvora {

/// The place `texto` writes, north and east positive: two decimal numbers,
/// latitude then longitude, "-34.6,-58.4" (a point for the decimals, a comma
/// between), "-34,6 -58,4" (a comma for the decimals, a blank between) or
/// "-34.6 -58.4"; or degrees and minutes with the hemisphere's letter,
/// "34°36'S 58°23'O" (O or W for west, E for east; seconds may follow the
/// minutes: 58°22'54"O; L, Portuguese for east, as E). None for anything else, and for a latitude beyond
/// ±90° or a longitude beyond ±180°.
std::optional<Coordenadas> LeerCoordenadas(std::string_view texto);

/// `lugar` in degrees and whole minutes with the hemispheres' letters of the
/// program's language, as LeerCoordenadas reads it back: "34°36'S 58°23'O",
/// "34°36'S 58°23'W".
std::string TextoCoordenadas(Coordenadas lugar);

/// A place the Moon rises and sets at: a capital, a city, or coordinates
/// typed (named by TextoCoordenadas).
struct Ubicacion {
    std::string nombre;  ///< as people read it, in the program's language
    Coordenadas coordenadas;
    bool operator==(const Ubicacion&) const = default;
};

}  // namespace selvora
