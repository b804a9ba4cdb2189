// A place typed as its latitude and longitude.
#pragma once

#include <optional>
#include <string_view>

#include "calc/moon/salidas_luna.h"

namespace selvora {

/// The place `texto` writes, north and east positive: two decimal numbers,
/// latitude then longitude, "-34.6,-58.4" (a point for the decimals, a comma
/// between), "-34,6 -58,4" (a comma for the decimals, a blank between) or
/// "-34.6 -58.4"; or degrees and minutes with the hemisphere's letter,
/// "34°36'S 58°23'O" (O or W for west, E for east; seconds may follow the
/// minutes: 58°22'54"O). None for anything else, and for a latitude beyond
/// ±90° or a longitude beyond ±180°.
std::optional<Coordenadas> LeerCoordenadas(std::string_view texto);

}  // namespace selvora
