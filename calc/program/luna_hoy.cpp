#include "calc/program/luna_hoy.h"

#include <cmath>
#include <optional>

#include "calc/moon/edad_luna.h"
#include "calc/program/sucesos_del_dia.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// Spanish chooses between the two forms here; a translation has its own.
std::string HorasQueFaltan(int n) {
    return n == 1 ? Traducir("Faltan", "%n hora", nullptr, n) : Traducir("Faltan", "%n horas", nullptr, n);
}

std::string MinutosQueFaltan(int n) {
    return n == 1 ? Traducir("Faltan", "%n minuto", nullptr, n)
                  : Traducir("Faltan", "%n minutos", nullptr, n);
}

// One event's time and where, after its kind's verb.
std::string Cuando(const SucesoLuna& s, const Huso& huso) {
    const std::optional<HoraLocal> local = HoraLocalDe(s.juliano, huso);
    const std::string hora = local ? HoraDeReloj(*local) : std::string();
    if (s.tipo == TipoSuceso::kCulminacion)
        //: A transit: %1 its time, %2 the Moon's altitude in whole degrees.
        return Completar(Traducir("LunaHoy", "a las %1 a %2° de altura"),
                         {hora, std::to_string(static_cast<long>(std::lround(s.altura)))});
    //: A rise or a set: %1 its time, %2 the point of the compass.
    return Completar(Traducir("LunaHoy", "a las %1 por el %2"), {hora, Rumbo(s.acimut)});
}

}  // namespace

std::string HoraDeReloj(const HoraLocal& local) {
    const std::string minutos = (local.minutos < 10 ? "0" : "") + std::to_string(local.minutos);
    //: %1 the hour (0 to 23), %2 the minutes, always two digits.
    return Completar(Traducir("LunaHoy", "%1:%2"), {std::to_string(local.hora), minutos});
}

std::vector<std::string> FrasesDelDia(const std::vector<SucesoLuna>& sucesos, const Huso& huso) {
    const struct {
        std::string frase, ninguno;
    } tipos[] = {
        //: %1 one or two "a las 21:14 por el ENE".
        {Traducir("LunaHoy", "Sale %1"), Traducir("LunaHoy", "Hoy no sale")},
        {Traducir("LunaHoy", "Culmina %1"), Traducir("LunaHoy", "Hoy no culmina")},
        {Traducir("LunaHoy", "Se pone %1"), Traducir("LunaHoy", "Hoy no se pone")},
    };
    const auto partes = PorTipo(sucesos, [&](const SucesoLuna& s) { return Cuando(s, huso); });
    std::vector<std::string> frases;
    for (size_t i = 0; i < partes.size(); ++i)
        frases.push_back(partes[i].empty() ? tipos[i].ninguno
                                           : Completar(tipos[i].frase, {Enumerar(partes[i])}));
    return frases;
}

std::string TextoFaltan(std::chrono::seconds faltan) {
    using namespace std::chrono;
    const long minutos = duration_cast<minutes>(faltan).count();
    if (minutos < 1) return Traducir("Faltan", "Falta menos de un minuto");
    std::string cuanto;
    bool uno = false;  // one day, one hour or one minute: "Falta", not "Faltan"
    if (minutos >= 24 * 60) {
        // A day or more: to the nearest hour, as the Moon's age is told.
        const long horas = (minutos + 30) / 60;
        cuanto = TextoEdad(DiasYHoras{static_cast<int>(horas / 24), static_cast<int>(horas % 24)});
        uno = horas == 24;
    } else if (minutos >= 60) {
        const auto h = static_cast<int>(minutos / 60), m = static_cast<int>(minutos % 60);
        cuanto = m == 0 ? HorasQueFaltan(h) : Enumerar({HorasQueFaltan(h), MinutosQueFaltan(m)});
        uno = minutos == 60;
    } else {
        cuanto = MinutosQueFaltan(static_cast<int>(minutos));
        uno = minutos == 1;
    }
    //: %1 the time left until the next phase: "2 días y 14 horas".
    return Completar(uno ? Traducir("Faltan", "Falta %1") : Traducir("Faltan", "Faltan %1"), {cuanto});
}

}  // namespace selvora
