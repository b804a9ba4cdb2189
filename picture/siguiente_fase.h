// The next principal phase of the Moon after a date: one computation shared by
// the moon picture and the tray host, so both always name the same phase.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace selvora {

/// The phase search in the shape of `ProximaFase`, so a test can stand a
/// calendar of its own in its place.
using BuscarFase = std::function<bool(const std::string& fecha, int16_t fase, const int16_t& huso,
                                      std::string& fechaFase, std::string& horaFase)>;

/// A principal phase: its local date text and its number (1 new moon, 2 first
/// quarter, 3 full moon, 4 last quarter).
struct FasePrincipal {
    std::string fecha;
    int16_t fase;
};

/// The first principal phase whose local date at offset `huso` hours is `fecha`
/// or later; on the day of a phase, that phase. When two phases share the
/// date, the lower number wins. No value when `fecha` is not a date or when
/// any of the four searches fails (near the ends of the calculable years),
/// since a phase that could not be searched might have come first.
std::optional<FasePrincipal> SiguienteFase(const std::string& fecha, int16_t huso);

/// As above, with `buscar` in place of `ProximaFase`.
std::optional<FasePrincipal> SiguienteFase(const std::string& fecha, int16_t huso, const BuscarFase& buscar);

}  // namespace selvora
