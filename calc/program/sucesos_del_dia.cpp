/*
 * Finds the Moon's events between two local midnights and words them as the terminal's three
 * lines. SucesosDelDia turns the day's bounds into Julian days for SucesosLuna. LineasDelDia sorts
 * the events by kind through PorTipo and words each one with Donde, which gives its time from Hora
 * and either its altitude or its compass point from Rumbo. Enumerar joins the events of each kind,
 * and the result fills that kind's label. Every text goes through Traducir, so the translator must
 * be set before these functions run.
 */
#include "calc/program/sucesos_del_dia.h"

#include <array>
#include <chrono>
#include <cmath>
#include <optional>

#include "calc/phases/hora_local.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// clang-format off
constexpr std::array<const char*, 16> kRumbos = {
    TRADUCIBLE("Rumbo", "N"),  TRADUCIBLE("Rumbo", "NNE"), TRADUCIBLE("Rumbo", "NE"), TRADUCIBLE("Rumbo", "ENE"),
    TRADUCIBLE("Rumbo", "E"),  TRADUCIBLE("Rumbo", "ESE"), TRADUCIBLE("Rumbo", "SE"), TRADUCIBLE("Rumbo", "SSE"),
    TRADUCIBLE("Rumbo", "S"),  TRADUCIBLE("Rumbo", "SSO"), TRADUCIBLE("Rumbo", "SO"), TRADUCIBLE("Rumbo", "OSO"),
    TRADUCIBLE("Rumbo", "O"),  TRADUCIBLE("Rumbo", "ONO"), TRADUCIBLE("Rumbo", "NO"), TRADUCIBLE("Rumbo", "NNO")};
// clang-format on

std::string Hora(const SucesoLuna& s, const Huso& huso) {
    // When HoraLocalDe gives no local time, the time is left as an empty string and the line is
    // still written.
    const std::optional<HoraLocal> local = HoraLocalDe(s.juliano, huso);
    return local ? TextoHora(*local) : std::string();
}

// One event's words after its kind's label: its time and where.
std::string Donde(const SucesoLuna& s, const Huso& huso) {
    if (s.tipo == TipoSuceso::kCulminacion)
        //: A transit: %1 its time, %2 the Moon's altitude in whole degrees.
        return Completar(Traducir("Salidas", "%1 a %2°"),
                         {Hora(s, huso), std::to_string(static_cast<long>(std::lround(s.altura)))});
    //: A rise or a set: %1 its time, %2 the point of the compass.
    return Completar(Traducir("Salidas", "%1 por el %2"), {Hora(s, huso), Rumbo(s.acimut)});
}

}  // namespace

std::vector<SucesoLuna> SucesosDelDia(Coordenadas lugar, Fecha fecha, const Huso& huso) {
    using std::chrono::minutes;
    // The window ends at the next date's midnight rather than 24 hours later, so a day on which
    // the clock changes spans its real 23 or 25 hours.
    const double desde = JulianoDeHoraLocal(fecha, minutes(0), huso);
    const double hasta = JulianoDeHoraLocal(SumarDias(fecha, 1), minutes(0), huso);
    return SucesosLuna(lugar, desde, hasta);
}

std::string Rumbo(double acimut) {
    // Each point covers 22.5° centred on itself. For 67°, lround(2.98) is 3, which is ENE. For
    // 350°, lround(15.56) is 16, and the modulo wraps it back to N.
    const auto punto = static_cast<size_t>(std::lround(acimut / 22.5)) % kRumbos.size();
    return Traducir("Rumbo", kRumbos[punto]);
}

std::array<std::vector<std::string>, 3> PorTipo(
    const std::vector<SucesoLuna>& sucesos, const std::function<std::string(const SucesoLuna&)>& palabras) {
    // This order must match the rows of tipos in LineasDelDia. The outer loop runs over kinds, so
    // each kind's list keeps the order the events have in sucesos.
    constexpr TipoSuceso kTipos[] = {TipoSuceso::kSalida, TipoSuceso::kCulminacion, TipoSuceso::kPuesta};
    std::array<std::vector<std::string>, 3> porTipo;
    for (size_t i = 0; i < porTipo.size(); ++i)
        for (const SucesoLuna& s : sucesos)
            if (s.tipo == kTipos[i]) porTipo[i].push_back(palabras(s));
    return porTipo;
}

std::vector<std::string> LineasDelDia(const std::vector<SucesoLuna>& sucesos, const Huso& huso) {
    // Row i labels partes[i], so these rows must stay in rise, transit, set order.
    const struct {
        std::string rotulo, ninguno;
    } tipos[] = {
        {Traducir("Salidas", "Salida: %1"), Traducir("Salidas", "no sale en todo el día")},
        {Traducir("Salidas", "Culminación: %1"), Traducir("Salidas", "no culmina en todo el día")},
        {Traducir("Salidas", "Puesta: %1"), Traducir("Salidas", "no se pone en todo el día")},
    };
    const auto partes = PorTipo(sucesos, [&](const SucesoLuna& s) { return Donde(s, huso); });
    std::vector<std::string> lineas;
    for (size_t i = 0; i < partes.size(); ++i)
        lineas.push_back(
            Completar(tipos[i].rotulo, {partes[i].empty() ? tipos[i].ninguno : Enumerar(partes[i])}));
    return lineas;
}

}  // namespace selvora
