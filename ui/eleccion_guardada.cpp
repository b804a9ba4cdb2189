/*
 * Reads the saved country-and-clock choice and the place it makes, each against the shared clock's
 * current universal time.
 */
#include "ui/eleccion_guardada.h"

#include "platform/reloj.h"

namespace selvora {

EleccionHoraria EleccionGuardada(const Servicios& servicios) {
    return LeerEleccionHoraria(servicios.ajustes, servicios.zonas, servicios.reloj.AhoraUniversal());
}

LugarElegido LugarGuardado(const Servicios& servicios, int16_t husoSinPais) {
    return LeerLugarElegido(servicios.ajustes, servicios.zonas, servicios.reloj.AhoraUniversal(),
                            husoSinPais);
}

}  // namespace selvora
