// The Moon's rise, transit and set on a day of the chosen country's clock,
// and how the program words them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/moon/salidas_luna.h"
#include "calc/phases/calendario.h"
#include "calc/phases/huso.h"

namespace selvora {

/// The rises, upper transits and sets of the Moon at `lugar` on the local
/// calendar day `fecha` at the clock `huso`, from its midnight to the next
/// (23 or 25 hours where the clock changes that day), in order.
std::vector<SucesoLuna> SucesosDelDia(Coordenadas lugar, Fecha fecha, const Huso& huso);

/// The events of `sucesos` by kind, rise, transit and set, each in the
/// words `palabras` gives it, in the order they happen.
std::array<std::vector<std::string>, 3> PorTipo(
    const std::vector<SucesoLuna>& sucesos, const std::function<std::string(const SucesoLuna&)>& palabras);

/// An azimuth as a point of the 16-point compass in the program's language:
/// "ENE", "SSO" (Spanish writes west O).
std::string Rumbo(double acimut);

/// The three lines of a day's events as the terminal writes them, each time
/// as the phase table writes it at `huso`: "Salida: 21hs 14min por el ENE",
/// "Culminación: 3hs 2min a 45°", "Puesta: 9hs 40min por el OSO"; a kind the
/// day has none of says so ("Salida: no sale en todo el día"), one it has two
/// of names both.
std::vector<std::string> LineasDelDia(const std::vector<SucesoLuna>& sucesos, const Huso& huso);

}  // namespace selvora
