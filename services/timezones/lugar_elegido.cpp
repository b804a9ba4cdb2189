/*
 * Builds the LugarElegido that the phases are shown for, from a clock choice or from the settings.
 * LeerLugarElegido reads the choice with LeerEleccionHoraria. LugarDeEleccion looks up its
 * country, and LugarDelPais gives that country's clock, shown name and capital. A place of one's
 * own that UbicacionGuardada finds then replaces the capital. GuardarUbicacion writes the same two
 * settings that UbicacionGuardada reads.
 */
#include "services/timezones/lugar_elegido.h"

namespace selvora {

LugarElegido LugarDelPais(const Pais& pais, bool horaOficial, const ZonasHorarias* zonas) {
    // Without a database the country gets its fixed offset even when horaOficial asks for the real
    // clock.
    const Huso huso = zonas ? HusoDelPais(pais, horaOficial, *zonas) : Huso(pais.husoHoras);
    return {pais, huso, pais.hemisferio, NombreMostrado(pais),
            Ubicacion{CapitalMostrada(pais.capital), pais.capital.lugar}};
}

LugarElegido LugarDeEleccion(const EleccionHoraria& eleccion, const ZonasHorarias* zonas,
                             int16_t husoSinPais) {
    // An empty name, or a saved name the table lacks, falls to the offset-only place below.
    if (const std::optional<Pais> pais = BuscarPais(eleccion.pais))
        return LugarDelPais(*pais, eleccion.horaOficial, zonas);
    return {std::nullopt, Huso(husoSinPais), Hemisferio::kNorte, {}, std::nullopt};
}

LugarElegido LeerLugarElegido(const Ajustes& ajustes, const ZonasHorarias& zonas,
                              std::chrono::sys_seconds ahora, int16_t husoSinPais) {
    LugarElegido lugar = LugarDeEleccion(LeerEleccionHoraria(ajustes, zonas, ahora), &zonas, husoSinPais);
    // The saved place replaces the capital even when no country was found, so a place can exist
    // without a country.
    if (std::optional<Ubicacion> propia = UbicacionGuardada(ajustes)) lugar.ubicacion = std::move(propia);
    return lugar;
}

std::optional<Ubicacion> UbicacionGuardada(const Ajustes& ajustes) {
    const std::optional<Coordenadas> coordenadas = ajustes.Leer(kAjusteLugarCoordenadas);
    if (!coordenadas) return std::nullopt;
    std::string nombre = ajustes.Leer(kAjusteLugarNombre);
    if (nombre.empty()) nombre = TextoCoordenadas(*coordenadas);
    return Ubicacion{std::move(nombre), *coordenadas};
}

void GuardarUbicacion(const Ajustes& ajustes, const std::optional<Ubicacion>& ubicacion) {
    // Both settings are written every time, so a name from an earlier place never stays beside new
    // or cleared coordinates.
    ajustes.Guardar(kAjusteLugarNombre, ubicacion ? ubicacion->nombre : std::string());
    ajustes.Guardar(kAjusteLugarCoordenadas,
                    ubicacion ? std::optional(ubicacion->coordenadas) : std::nullopt);
}

}  // namespace selvora
