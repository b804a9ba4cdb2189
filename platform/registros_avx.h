// The upper halves of the AVX registers, which some of the system's
// libraries leave in use when they return. On processors that pay for every
// switch between them and the plain SSE instructions the calculations are
// compiled to, each operation of a long calculation then costs many times
// as much (--eclipses for five years: 133 ms against 22 ms here).
#pragma once

namespace selvora {

/// Marks them unused, where the processor has them; before a long
/// calculation, once the libraries have been set up.
void LimpiarRegistrosAvx();

}  // namespace selvora
