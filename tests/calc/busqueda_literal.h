// The next-phase search written as the plain day-by-day retries: CalcularFase
// for D0, D0 + 1, D0 + 2 ... until the local date is D0 or later. Slow; the
// tests compare the real search with it and the benchmark measures against it.
#pragma once

#include <cstdint>
#include <string>

namespace selvora {

/// The retries as written. With `sinSaltos` the answer found without any retry
/// is moved back to the earliest lunation that also qualifies.
bool ProximaFaseLiteral(const std::string& fecha, int16_t fase, int16_t huso, std::string& fechaFase,
                        std::string& horaFase, bool sinSaltos = true);

}  // namespace selvora
