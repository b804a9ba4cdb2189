// How the "La Luna hoy" window and the Moon picture's tool-tip word the day's
// rise, transit and set, and the wait for the next principal phase.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "calc/moon/salidas_luna.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/huso.h"

namespace selvora {

/// A time of day as a clock shows it: "21:14", "9:05".
std::string HoraDeReloj(const HoraLocal& local);

/// One sentence for each kind of event of `sucesos` (SucesosDelDia), at the
/// clock `huso`, in the order rise, transit, set: "Sale a las 21:14 por el
/// ENE", "Culmina a las 3:02 a 45° de altura", "Se pone a las 9:40 por el
/// OSO"; a kind the day has none of says so ("Hoy no sale"), one it has two
/// of names both ("Sale a las 0:12 por el ENE y a las 23:58 por el NE").
std::vector<std::string> FrasesDelDia(const std::vector<SucesoLuna>& sucesos, const Huso& huso);

/// The time left until an instant `faltan` ahead, to the minute, as the
/// countdown to a phase says it: "Faltan 2 días y 14 horas" (a day or more,
/// to the hour), "Faltan 5 horas y 3 minutos", "Faltan 12 minutos", "Falta 1
/// minuto"; under a minute, "Falta menos de un minuto".
std::string TextoFaltan(std::chrono::seconds faltan);

}  // namespace selvora
