// The saved choice of country and clock, and the place it makes, read now:
// what the windows, the tray host, the notices and the menus start from.
#pragma once

#include <cstdint>

#include "services/timezones/eleccion_horaria.h"
#include "services/timezones/lugar_elegido.h"
#include "ui/servicios.h"

namespace selvora {

/// The country and clock saved (LeerEleccionHoraria), now.
EleccionHoraria EleccionGuardada(const Servicios& servicios);

/// The place they make (LugarDeEleccion), with `husoSinPais` without a
/// listed country: kHusoSinPais for the windows and the notices,
/// kHusoSinPaisBandeja for the tray host.
LugarElegido LugarGuardado(const Servicios& servicios, int16_t husoSinPais);

}  // namespace selvora
