// Eclipses of the Moon: at a full moon, how deep the Moon goes into the
// Earth's shadow and when, from the Moon's and the Sun's apparent places.
#pragma once

#include <array>
#include <optional>

namespace selvora {

enum class TipoEclipseLuna { kPenumbral, kParcial, kTotal };

struct EclipseLuna {
    TipoEclipseLuna tipo;
    double maximo;  ///< greatest eclipse: the Moon's centre nearest the shadow's axis, Julian day UT
    double magnitudPenumbral;  ///< the fraction of the Moon's diameter inside the penumbra
    double magnitudUmbral;     ///< the same for the umbra; negative for a penumbral eclipse
    /// The contacts P1, U1, U2, U3, U4, P4 (penumbral, partial and total
    /// phases begin and end), Julian days UT; NaN for those the eclipse has not.
    std::array<double, 6> contactos;
};

/// The eclipse of the Moon of the full moon within half a day of `llena`
/// (Julian day UT); none when the Moon misses the penumbra. The shadow's
/// radii follow Danjon's rule: the Earth's radius enlarged by 1/85 for its
/// atmosphere (penumbra 1.01 P + S + p, umbra 1.01 P - S + p, with P and p
/// the Moon's and the Sun's horizontal parallaxes and S the Sun's
/// semidiameter).
std::optional<EclipseLuna> EclipseDeLuna(double llena);

}  // namespace selvora
