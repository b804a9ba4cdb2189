// The Moon seen from a place on the Earth: where it stands in the sky, and
// when it rises, crosses the meridian and sets, as the US Naval Observatory
// defines them: the upper limb on an ideal horizon with 34' of refraction,
// the observer at sea level, the parallax of the observer's place counted.
#pragma once

#include <vector>

namespace selvora {

/// A place: geodetic latitude (north positive) and longitude (east
/// positive), in degrees.
struct Coordenadas {
    double latitud;
    double longitud;
    bool operator==(const Coordenadas&) const = default;
};

/// The Moon's centre as seen from a place, without refraction: altitude
/// above the horizon and azimuth from the north through the east, in
/// degrees; the topocentric hour angle (-180 to 180, negative before the
/// meridian) and the angular semidiameter, in degrees.
struct LunaEnElCielo {
    double altura;
    double acimut;
    double anguloHorario;
    double semidiametro;
};

/// The Moon from `lugar` at the Julian day `juliano` (universal time).
LunaEnElCielo LunaDesde(Coordenadas lugar, double juliano);

enum class TipoSuceso { kSalida, kCulminacion, kPuesta };

/// One rise, transit or set: its instant (Julian day, universal time, to
/// about a tenth of a second), and where: at a rise or a set the azimuth
/// the upper limb shows at, at a transit the centre's altitude.
struct SucesoLuna {
    TipoSuceso tipo;
    double juliano;
    double acimut;
    double altura;
};

/// Every rise, upper transit and set of the Moon at `lugar` from the Julian
/// day `desde` (included) to `hasta` (excluded), universal time, in the
/// order they happen: none of a kind, or two, are ordinary answers (a day
/// without a moonrise; near the poles, days with the Moon always up or
/// down).
std::vector<SucesoLuna> SucesosLuna(Coordenadas lugar, double desde, double hasta);

}  // namespace selvora
