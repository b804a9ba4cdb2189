/*
 * Turns a place the person typed into a named location, and a desktop position into the nearest
 * named place. Both look through the same sources: typed coordinates first, then the country
 * table's capitals, then the cities a ListaDeCiudades gives for each country through DelPais. If
 * the list cannot give a country's cities, ReconocerLugar stops and reports sinLista, and
 * LineaLugarDesconocido then writes a message that offers the capitals instead.
 */
#include "services/lugares/lugar_escrito.h"

#include <algorithm>
#include <cmath>

#include "calc/program/avisos.h"
#include "calc/program/traduccion.h"

namespace selvora {

LugarEscrito ReconocerLugar(std::string_view escrito, const std::optional<Pais>& pais,
                            const ListaDeCiudades* ciudades) {
    if (const std::optional<Coordenadas> coordenadas = LeerCoordenadas(escrito))
        return {Ubicacion{TextoCoordenadas(*coordenadas), *coordenadas}};
    if (const std::optional<Pais> capital = PaisDeCapital(escrito))
        return {Ubicacion{CapitalMostrada(capital->capital), capital->capital.lugar}};
    // With no list only coordinates and capitals were possible, so the answer is unknown with
    // sinLista set.
    if (!ciudades) return {std::nullopt, true};
    // Both sides go through Plegado, so the comparison below ignores case and accents.
    const std::string buscado = Plegado(escrito);
    // The chosen country's cities first: a name two countries share is the one here.
    std::vector<std::string_view> orden;
    if (pais) orden.push_back(pais->iso);
    for (const Pais& otro : kPaises)
        if (!pais || otro.iso != pais->iso) orden.push_back(otro.iso);
    for (const std::string_view iso : orden) {
        const std::optional<std::vector<Ciudad>> lista = ciudades->DelPais(iso);
        // If the list fails for any country, the search ends as sinLista, even when earlier
        // countries were already searched without a match.
        if (!lista) return {std::nullopt, true};
        for (const Ciudad& ciudad : *lista)
            if (Plegado(ciudad.nombre) == buscado) return {Ubicacion{ciudad.nombre, ciudad.coordenadas}};
    }
    // Nothing matched in a readable list: the place is unknown, with sinLista false.
    return {};
}

Ubicacion LugarCercano(Coordenadas donde, const ListaDeCiudades* ciudades, double radioKm) {
    // The distance on the sphere (haversine), in kilometres.
    const auto distancia = [](Coordenadas a, Coordenadas b) {
        constexpr double kRad = 3.14159265358979323846 / 180, kRadioTierra = 6371.0;
        const double dlat = (b.latitud - a.latitud) * kRad, dlon = (b.longitud - a.longitud) * kRad;
        const double h =
            std::sin(dlat / 2) * std::sin(dlat / 2) +
            std::cos(a.latitud * kRad) * std::cos(b.latitud * kRad) * std::sin(dlon / 2) * std::sin(dlon / 2);
        // min keeps asin's argument at or below 1 when rounding pushes sqrt(h) past it. Example:
        // points one degree of latitude apart give sqrt(h) ≈ 0.0087265, so about 111.2 km; the
        // default radius of 100 km is less than one degree.
        return 2 * kRadioTierra * std::asin(std::min(1.0, std::sqrt(h)));
    };
    std::optional<Ubicacion> cercana;
    // Starting at the radius means only places strictly nearer than radioKm are kept.
    double menor = radioKm;
    const auto considerar = [&](const std::string& nombre, Coordenadas lugar) {
        if (const double d = distancia(donde, lugar);
            d < menor) {  // the first of equals: a capital before its city
            menor = d;
            cercana = Ubicacion{nombre, lugar};
        }
    };
    for (const Pais& pais : kPaises) {
        considerar(CapitalMostrada(pais.capital), pais.capital.lugar);
        if (!ciudades) continue;
        // A country whose cities cannot be listed still had its capital considered just above;
        // only its cities are skipped.
        if (const std::optional<std::vector<Ciudad>> lista = ciudades->DelPais(pais.iso))
            for (const Ciudad& ciudad : *lista) considerar(ciudad.nombre, ciudad.coordenadas);
    }
    return cercana ? *cercana : Ubicacion{TextoCoordenadas(donde), donde};
}

std::string LineaLugarDesconocido(std::string_view escrito, const LugarEscrito& reconocido) {
    if (reconocido.sinLista)
        return Completar(Traducir("Terminal",
                                  "lugar desconocido: %1; sin la lista de ciudades del escritorio, "
                                  "los lugares son las capitales (%2) o coordenadas como -34.6,-58.4"),
                         {Citado(escrito), NombresDeCapitales()});
    return Completar(Traducir("Terminal",
                              "lugar desconocido: %1 (una ciudad de la lista del escritorio, "
                              "una capital o coordenadas como -34.6,-58.4)"),
                     {Citado(escrito)});
}

}  // namespace selvora
