#include "calc/moon/eclipse_luna.h"

#include <cmath>
#include <limits>

#include "calc/moon/busqueda.h"
#include "calc/moon/posicion_luna.h"
#include "calc/moon/posicion_sol.h"
#include "calc/moon/radianes.h"
#include "calc/moon/radios.h"
#include "calc/moon/tiempo_dinamico.h"

namespace selvora {

namespace {

constexpr double kLunaSobreTierra = 0.272488;  // the Moon's radius in the Earth's
constexpr double kDanjon = 1.01;  // the Earth's radius, flattened to the mean and enlarged by 1/85

// The shadow at one instant, in radians.
struct Sombra {
    double distancia;        // from the Moon's centre to the shadow's axis
    double penumbra, umbra;  // radii
    double semidiametro;     // the Moon's
};

Sombra SombraEn(double juliano) {
    const double jde = JulianoDinamico(juliano);
    const PosicionEcliptica luna = PosicionLuna(jde), sol = PosicionSol(jde);
    // The axis points away from the Sun.
    const double lat1 = luna.latitud * kRad, lat2 = -sol.latitud * kRad;
    const double dlon = (luna.longitud - sol.longitud - 180) * kRad;
    const double coseno = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(dlon);
    const double P = std::asin(kRadioTierra / luna.distancia), p = std::asin(kRadioTierra / sol.distancia);
    const double S = std::asin(kRadioSol / sol.distancia);
    return {std::acos(std::fmax(-1.0, std::fmin(1.0, coseno))), kDanjon * P + S + p, kDanjon * P - S + p,
            std::asin(kLunaSobreTierra * std::sin(P))};
}

}  // namespace

std::optional<EclipseLuna> EclipseDeLuna(double llena) {
    if (!std::isfinite(llena)) return std::nullopt;
    // Far from the shadow at the full moon, it never comes near: the Moon's
    // path crosses the axis's at about 5°, so its least distance is within
    // half a percent of this one; no shadow is 1.7° wide with the Moon.
    if (SombraEn(llena).distancia > 1.75 * kRad) return std::nullopt;
    const double maximo =
        MinimoEntre([](double t) { return SombraEn(t).distancia; }, llena - 0.6, llena + 0.6, 1e-7);
    const Sombra s = SombraEn(maximo);
    const double penumbral = (s.penumbra + s.semidiametro - s.distancia) / (2 * s.semidiametro);
    if (penumbral <= 0) return std::nullopt;
    const double umbral = (s.umbra + s.semidiametro - s.distancia) / (2 * s.semidiametro);

    EclipseLuna eclipse{umbral >= 1  ? TipoEclipseLuna::kTotal
                        : umbral > 0 ? TipoEclipseLuna::kParcial
                                     : TipoEclipseLuna::kPenumbral,
                        maximo,
                        penumbral,
                        umbral,
                        {}};
    eclipse.contactos.fill(std::numeric_limits<double>::quiet_NaN());
    // The instants the Moon's limb touches each edge: outer contacts with
    // the penumbra and the umbra, inner with the umbra.
    const struct {
        size_t antes, despues;
        double (*borde)(const Sombra&);
    } bordes[] = {
        {0, 5, [](const Sombra& x) { return x.penumbra + x.semidiametro; }},
        {1, 4, [](const Sombra& x) { return x.umbra + x.semidiametro; }},
        {2, 3, [](const Sombra& x) { return x.umbra - x.semidiametro; }},
    };
    for (const auto& b : bordes) {
        const auto dentro = [&](double t) {
            const Sombra x = SombraEn(t);
            return x.distancia - b.borde(x);
        };
        if (dentro(maximo) >= 0) continue;
        eclipse.contactos[b.antes] = RaizEntre(dentro, maximo - 0.5, maximo, 1e-7);
        eclipse.contactos[b.despues] = RaizEntre(dentro, maximo, maximo + 0.5, 1e-7);
    }
    return eclipse;
}

}  // namespace selvora
