// Degrees to radians, for the series of the Moon's and the Sun's positions.
#pragma once

#include <numbers>

namespace selvora {

inline constexpr double kRad = std::numbers::pi / 180;

}  // namespace selvora
