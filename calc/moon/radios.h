// The sizes of the bodies whose shadows make eclipses.
#pragma once

namespace selvora {

inline constexpr double kRadioTierra = 6378.137;  ///< km, the Earth's equatorial radius
inline constexpr double kRadioSol = 696000.0;     ///< km, the Sun's radius

}  // namespace selvora
