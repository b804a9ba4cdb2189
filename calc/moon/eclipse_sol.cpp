#include "calc/moon/eclipse_sol.h"

#include <array>
#include <cmath>

#include "calc/moon/busqueda.h"
#include "calc/moon/posicion_luna.h"
#include "calc/moon/posicion_sol.h"
#include "calc/moon/radianes.h"
#include "calc/moon/radios.h"
#include "calc/moon/tiempo_dinamico.h"

namespace selvora {

namespace {

// The Moon's radius in the Earth's: the mean for the penumbra, the smaller
// one of its valleys for the umbra, as eclipse canons take them.
constexpr double kLunaPenumbra = 0.2725076, kLunaUmbra = 0.272281;

using Vector = std::array<double, 3>;

Vector Rectangulares(const PosicionEcliptica& p) {
    const double lon = p.longitud * kRad, lat = p.latitud * kRad;
    return {p.distancia * std::cos(lat) * std::cos(lon), p.distancia * std::cos(lat) * std::sin(lon),
            p.distancia * std::sin(lat)};
}

double Punto(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The Moon's shadow at one instant, in Earth radii.
struct SombraLuna {
    double gamma;     // the axis's distance from the Earth's centre, signed by its side of the ecliptic
    double penumbra;  // the penumbra's radius in the plane through the Earth's centre square to the axis
    double umbra;     // the umbra's there, negative while the cone still narrows (its vertex beyond the
                      // plane: total), positive past its vertex (annular)
    double tanUmbra;  // how fast the umbra's radius shrinks towards the Earth, per Earth radius
};

SombraLuna SombraDeLaLunaEn(double juliano) {
    const double jde = JulianoDinamico(juliano);
    const Vector luna = Rectangulares(PosicionLuna(jde)), sol = Rectangulares(PosicionSol(jde));
    Vector eje{luna[0] - sol[0], luna[1] - sol[1], luna[2] - sol[2]};  // from the Sun through the Moon
    const double solLuna = std::sqrt(Punto(eje, eje));
    for (double& x : eje) x /= solLuna;
    // From the Moon along the axis to the plane through the Earth's centre.
    const double z = -Punto(luna, eje);
    const Vector cerca{luna[0] + z * eje[0], luna[1] + z * eje[1], luna[2] + z * eje[2]};
    const double gamma = std::sqrt(Punto(cerca, cerca)) / kRadioTierra;
    const double rp = kLunaPenumbra * kRadioTierra, ru = kLunaUmbra * kRadioTierra;
    const double fp = std::asin((kRadioSol + rp) / solLuna), fu = std::asin((kRadioSol - ru) / solLuna);
    // North or south of the Earth's centre: the side of the equator the nearest point lies on.
    const double epsilon = OblicuidadVerdadera(SiglosDesdeJ2000(jde)) * kRad;
    const double norte = cerca[1] * std::sin(epsilon) + cerca[2] * std::cos(epsilon);
    return {norte < 0 ? -gamma : gamma, (rp / std::cos(fp) + z * std::tan(fp)) / kRadioTierra,
            (z * std::tan(fu) - ru / std::cos(fu)) / kRadioTierra, std::tan(fu)};
}

}  // namespace

std::optional<EclipseSol> EclipseDeSol(double nueva) {
    if (!std::isfinite(nueva)) return std::nullopt;
    // Far from the Earth at the new moon, the shadow never comes near: a
    // shadow's axis more than 1.6 Earth radii off at conjunction misses by
    // as much within the day.
    if (std::abs(SombraDeLaLunaEn(nueva).gamma) > 2.2) return std::nullopt;
    const double maximo = MinimoEntre([](double t) { return std::abs(SombraDeLaLunaEn(t).gamma); },
                                      nueva - 0.6, nueva + 0.6, 1e-6);  // to 0.09 s
    const SombraLuna s = SombraDeLaLunaEn(maximo);
    const double fuera = std::abs(s.gamma);
    // The Earth, flattened, is a little narrower across the poles: its
    // radius in the plane, as eclipse canons take it.
    constexpr double kBorde = 0.9972;
    if (fuera > kBorde + s.penumbra) return std::nullopt;
    TipoEclipseSol tipo = TipoEclipseSol::kParcial;
    if (fuera < kBorde + std::abs(s.umbra)) {
        // Where the axis meets the Earth the surface is nearer the Moon than
        // the plane, and the umbra narrower there by that much.
        const double enLaSuperficie =
            fuera < 1 ? s.umbra - std::sqrt(1 - fuera * fuera) * s.tanUmbra : s.umbra;
        tipo = s.umbra < 0          ? TipoEclipseSol::kTotal
               : enLaSuperficie < 0 ? TipoEclipseSol::kHibrido
                                    : TipoEclipseSol::kAnular;
    }
    return EclipseSol{tipo, maximo, s.gamma};
}

}  // namespace selvora
