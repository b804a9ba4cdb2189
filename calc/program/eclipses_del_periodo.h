// The eclipses of a span of years, and how the program words each one.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/moon/eclipse_luna.h"
#include "calc/moon/eclipse_sol.h"
#include "calc/phases/fase.h"
#include "calc/phases/huso.h"
#include "calc/program/coordenadas.h"

namespace selvora {

/// An eclipse of the Moon or of the Sun.
using Eclipse = std::variant<EclipseLuna, EclipseSol>;

/// Its greatest eclipse, Julian day UT.
double MaximoDe(const Eclipse& eclipse);

/// The eclipse of a principal phase at the Julian day `juliano` (UT): of
/// the Moon at a full moon, of the Sun at a new moon; none for the quarters
/// and for a phase without one.
std::optional<Eclipse> EclipseDeLaFase(Fase fase, double juliano);

/// The first eclipse whose greatest eclipse comes after `juliano` (UT),
/// within the next two years; none past the years the phases are computed for.
std::optional<Eclipse> ProximoEclipse(double juliano);

/// Its kind and body: "Eclipse total de Luna", "Eclipse anular de Sol".
std::string NombreDeEclipse(const Eclipse& eclipse);

/// Every eclipse whose greatest eclipse falls, at the clock `huso`, on a
/// local date of the years `desde` to `hasta`, in order.
std::vector<Eclipse> EclipsesDelPeriodo(int desde, int hasta, const Huso& huso);

/// How much of an eclipse of the Moon can be seen from a place, in words:
/// the Moon above the horizon at the greatest eclipse ("visible desde
/// Madrid"), at some of its contacts only ("visible en parte desde Madrid"),
/// or at none ("no visible desde Madrid").
std::string TextoVisibilidad(const EclipseLuna& eclipse, const Ubicacion& lugar);

/// One eclipse on one line, its greatest eclipse at `huso` as the phase
/// table writes a time: "Eclipse total de Luna: 3/3/2026 8hs 33min, umbral
/// 1,151, penumbral 2,184, visible desde Buenos Aires", "Eclipse penumbral
/// de Luna: ..., penumbral 0,032, apenas perceptible", "Eclipse híbrido de
/// Sol: 20/4/2023 1hs 16min". Whether the Moon's can be seen is said for
/// `lugar` when there is one.
std::string LineaEclipse(const Eclipse& eclipse, const Huso& huso, const std::optional<Ubicacion>& lugar);

}  // namespace selvora
