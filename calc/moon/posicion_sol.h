// The Sun's apparent place, for the angle between the Sun and the Moon.
#pragma once

#include "calc/moon/posicion_ecliptica.h"

namespace selvora {

/// The Sun's apparent geocentric place at the Julian Ephemeris Day `jde`
/// (TT), from the abridged VSOP87: longitude and latitude within about an
/// arcsecond for some thousands of years around 2000, distance in km.
PosicionEcliptica PosicionSol(double jde);

}  // namespace selvora
