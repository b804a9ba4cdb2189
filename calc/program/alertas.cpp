#include "calc/program/alertas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/phases/hora_local.h"
#include "calc/phases/huso.h"
#include "calc/phases/lunacion.h"
#include "calc/program/traduccion.h"

namespace selvora {
namespace {

using namespace std::chrono;

// The place of a phase in the succession of all of them, counted from the new
// moon of January 2000 (0), one a quarter lunation. A true phase lies within
// a day of its mean one and mean phases of a kind are a lunation apart, so
// rounding to the nearest lunation names the phase whatever the offset it was
// found at or the minute it was rounded to.
int64_t NumeroDeFase(Fase fase, sys_seconds utc) {
    const double inicio = FaseMedia(0), lunacion = FaseMedia(1) - inicio;
    const double juliano = static_cast<double>(utc.time_since_epoch().count()) / 86400.0 + 2440587.5;
    const double k = std::round((juliano - inicio) / lunacion - FraccionDeFase(Numero(fase)));
    return static_cast<int64_t>(k) * 4 + (Numero(fase) - 1);
}

// Notices in the order they come: by phase, the day before first.
int64_t Orden(Fase fase, sys_seconds utc, Etapa etapa) {
    return NumeroDeFase(fase, utc) * 2 + (etapa == Etapa::kLlegada ? 1 : 0);
}

Etapa EtapaDe(TipoAlerta tipo) {
    return tipo == TipoAlerta::kDiaAntes ? Etapa::kDiaAntes : Etapa::kLlegada;
}

// A notice of one phase and the moments it may be given: from when it falls
// due until just before `hasta`.
struct Ventana {
    Etapa etapa;
    sys_seconds desde, hasta;
    int64_t orden;
};

// Calls `hacer` with every notice of `fases` still owed: chosen, and after
// the last one given when that one counts.
template <typename Hacer>
void ParaCadaPendiente(sys_seconds ahora, std::span<const FaseFechada> fases, EleccionAlertas eleccion,
                       const std::optional<AlertaDada>& ultima, Hacer hacer) {
    const bool cuenta = ultima && ultima->utc <= ahora + kDadaFuturaMaxima;
    const int64_t dada =
        cuenta ? Orden(ultima->fase, ultima->utc, ultima->etapa) : std::numeric_limits<int64_t>::min();
    for (const FaseFechada& f : fases) {
        const int64_t antes = Orden(f.fase, f.utc, Etapa::kDiaAntes), llegada = antes + 1;
        // Late, the day before is owed only while its phase has not come.
        if (eleccion.diaAntes && antes > dada)
            hacer(f, Ventana{Etapa::kDiaAntes, f.utc - kAnticipacion,
                             std::min(f.utc - kAnticipacion + kRetrasoMaximo, f.utc), antes});
        if (eleccion.alLlegar && llegada > dada)
            hacer(f, Ventana{Etapa::kLlegada, f.utc, f.utc + kRetrasoMaximo, llegada});
    }
}

sys_days FechaLocal(const HoraLocal& local) {
    return sys_days(year(local.anio) / local.mes / local.dia);
}

// Whether `ahora` falls on the phase's local date, at the offset the phase
// was dated with (its local time less its universal one).
bool MismaFechaLocal(const FaseFechada& f, sys_seconds ahora) {
    const sys_seconds comoUtc = FechaLocal(f.local) + hours(f.local.hora) + minutes(f.local.minutos);
    return floor<days>(ahora + (comoUtc - f.utc)) == FechaLocal(f.local);
}

}  // namespace

std::optional<Alerta> AlertaDebida(sys_seconds ahora, std::span<const FaseFechada> fases,
                                   EleccionAlertas eleccion, const std::optional<AlertaDada>& ultima) {
    std::optional<Alerta> debida;
    int64_t ordenDebida = std::numeric_limits<int64_t>::max();
    ParaCadaPendiente(ahora, fases, eleccion, ultima, [&](const FaseFechada& f, const Ventana& v) {
        if (ahora < v.desde || ahora >= v.hasta || v.orden >= ordenDebida) return;
        ordenDebida = v.orden;
        // On time while the clock still shows the phase's minute.
        const TipoAlerta tipo = v.etapa == Etapa::kDiaAntes  ? TipoAlerta::kDiaAntes
                                : ahora < f.utc + minutes(1) ? TipoAlerta::kAlLlegar
                                                             : TipoAlerta::kLlegadaTardia;
        debida = Alerta{tipo, f};
    });
    return debida;
}

std::optional<sys_seconds> ProximaAlerta(sys_seconds ahora, std::span<const FaseFechada> fases,
                                         EleccionAlertas eleccion, const std::optional<AlertaDada>& ultima) {
    std::optional<sys_seconds> proxima;
    ParaCadaPendiente(ahora, fases, eleccion, ultima, [&](const FaseFechada&, const Ventana& v) {
        if (v.desde > ahora && (!proxima || v.desde < *proxima)) proxima = v.desde;
    });
    return proxima;
}

AlertaDada Dada(const Alerta& alerta) {
    return {alerta.fase.fase, alerta.fase.utc, EtapaDe(alerta.tipo)};
}

TextoAlerta EscribirAlerta(const Alerta& alerta, sys_seconds ahora, std::string_view pais) {
    const FaseFechada& f = alerta.fase;
    const std::string nombre = NombreDeFase(f.fase), hora = TextoHora(f.local);
    std::string resumen;
    switch (alerta.tipo) {
        case TipoAlerta::kAlLlegar:
            resumen = nombre;
            break;
        case TipoAlerta::kLlegadaTardia:
            //: %1 the phase, %2 its time: "Fue Luna Llena a las 2hs 30min".
            resumen = Completar(Traducir("Aviso", "Fue %1 a las %2"), {nombre, hora});
            break;
        case TipoAlerta::kDiaAntes:
            resumen = Completar(MismaFechaLocal(f, ahora) ? Traducir("Aviso", "Hoy: %1 a las %2")
                                                          : Traducir("Aviso", "Mañana: %1 a las %2"),
                                {nombre, hora});
            break;
    }
    //: The notice's body: %1 the date, %2 the time, %3 the country and its offset.
    return {resumen, Completar(Traducir("Aviso", "%1 %2 (%3)"),
                               {TextoFecha(f.local), hora, TextoLugar(pais, f.local.segundosAlEste)})};
}

}  // namespace selvora
