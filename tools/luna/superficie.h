// The near side of the Moon as a lit surface: how bright each point is under
// full light, and which way its ground slopes.
#pragma once

#include "vector3.h"

namespace selvora {

struct Suelo {
    double albedo;  ///< about 1 in the bright highlands, about 0.5 in the darkest maria
    double tono;    ///< the albedo without craters and rays: what earthshine shows
    Vec3 normal;    ///< unit normal, tilted by crater walls and rims
};

/// The ground at point `p` of the unit sphere (coordinates of `PuntoSelenografico`).
Suelo SueloLunar(Vec3 p);

}  // namespace selvora
