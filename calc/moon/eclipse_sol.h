// Eclipses of the Sun: at a new moon, whether the Moon's shadow touches the
// Earth, of what kind, and when it passes nearest the Earth's centre.
#pragma once

#include <optional>

namespace selvora {

enum class TipoEclipseSol { kParcial, kAnular, kTotal, kHibrido };

struct EclipseSol {
    TipoEclipseSol tipo;
    double maximo;  ///< greatest eclipse: the shadow's axis nearest the Earth's centre, Julian day UT
    double gamma;   ///< that least distance, in Earth radii: positive north of the centre, negative south
};

/// The eclipse of the Sun of the new moon within half a day of `nueva`
/// (Julian day UT); none when the Moon's penumbra misses the Earth. The
/// kind is that of the eclipse anywhere on Earth: total or annular where
/// the umbra's axis meets the Earth and the umbra reaches it or falls short
/// (hybrid when it does both along the track), partial where only the
/// penumbra does.
std::optional<EclipseSol> EclipseDeSol(double nueva);

}  // namespace selvora
