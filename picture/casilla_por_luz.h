// Which picture shows the Moon of an instant as the sky has it: the catalogue
// picture whose lit share and side are nearest the Moon's true ones, so the
// drawn disc agrees with the numbers beside it.
#pragma once

#include "picture/casilla.h"

namespace selvora {

/// The slot whose picture (northern set) is nearest a Moon lit to
/// `fraccion` (0 to 1) and waxing when `creciente`: lit from the right while
/// it waxes, from the left while it wanes, a new or full disc either way. On
/// a tie, the first picture of the catalogue, so the single pictures of the
/// principal phases come before the arrays' copies of them.
Casilla CasillaPorLuz(double fraccion, bool creciente);

/// The slot for the Moon at the Julian day `juliano` in universal time, by
/// its lit fraction and elongation (calc/moon/iluminacion.h).
Casilla CasillaDelInstante(double juliano);

}  // namespace selvora
