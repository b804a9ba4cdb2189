#include "services/timezones/lugar_elegido.h"

namespace selvora {

LugarElegido LugarDelPais(const Pais& pais, bool horaOficial, const ZonasHorarias* zonas) {
    const Huso huso = zonas ? HusoDelPais(pais, horaOficial, *zonas) : Huso(pais.husoHoras);
    return {pais, huso, pais.hemisferio, NombreMostrado(pais)};
}

LugarElegido LugarDeEleccion(const EleccionHoraria& eleccion, const ZonasHorarias* zonas,
                             int16_t husoSinPais) {
    if (const std::optional<Pais> pais = BuscarPais(eleccion.pais))
        return LugarDelPais(*pais, eleccion.horaOficial, zonas);
    return {std::nullopt, Huso(husoSinPais), Hemisferio::kNorte, {}};
}

LugarElegido LeerLugarElegido(const Ajustes& ajustes, const ZonasHorarias& zonas,
                              std::chrono::sys_seconds ahora, int16_t husoSinPais) {
    return LugarDeEleccion(LeerEleccionHoraria(ajustes, zonas, ahora), &zonas, husoSinPais);
}

}  // namespace selvora
