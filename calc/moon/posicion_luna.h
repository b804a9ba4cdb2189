// The Moon's apparent place, for its phase angle.
#pragma once

#include "calc/moon/posicion_ecliptica.h"

namespace selvora {

/// The Moon's apparent geocentric place at the Julian Ephemeris Day `jde`
/// (TT), from the 60 longitude and distance terms and the 60 latitude terms
/// of the ELP-2000/82 abridgement: within about 10 arcseconds in longitude
/// and latitude and 10 km in distance from 1900 to 2100.
PosicionEcliptica PosicionLuna(double jde);

}  // namespace selvora
