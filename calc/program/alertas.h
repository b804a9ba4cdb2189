// The desktop notices of the principal phases: which one is due at a moment,
// when the next one falls due, and what it says. Plain functions of the
// moment, the coming phases at the chosen country's offset, the user's two
// choices and the last notice given (kept in luna.cfg): nothing here reads a
// clock or keeps anything, so a change of country, a wake from sleep, a
// restart or a clock moved by hand are all answered by asking again.
//
// A phase has up to two notices: the day before, 24 hours ahead of it, and
// at its minute as the phase table shows it. A notice that could not be given
// at its moment (the machine slept, the program was not running, the clock
// jumped over it) is given late while it is less than 12 hours late: the
// arrival worded in the past ("Fue Luna Llena a las 3hs 30min"), the day
// before only while its phase is still ahead, so a late day-before notice and
// the arrival never come together. Older ones are let go.
//
// Every phase's notices are given at most once, clock set back or restart
// alike: a notice is owed only when it comes after the last one given, in the
// order of the phases and, within a phase, the day before first. Phases are
// told apart by their place in the succession of phases (their lunation and
// kind), which the offset and the rounding of the minute cannot change.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/phases/fase.h"
#include "calc/phases/fases_periodo.h"

namespace selvora {

/// How long before its phase the day-before notice falls due.
inline constexpr std::chrono::hours kAnticipacion{24};

/// How late a notice missed at its moment may still be given.
inline constexpr std::chrono::hours kRetrasoMaximo{12};

/// How far past the present the last notice given may lie and still count: a
/// clock set back by up to a day does not bring a notice back, while one
/// given under a clock that was days ahead no longer silences the phases
/// before it.
inline constexpr std::chrono::hours kDadaFuturaMaxima{48};

/// The user's two choices, both off until chosen.
struct EleccionAlertas {
    bool alLlegar = false;  ///< "Avisar al llegar cada fase"
    bool diaAntes = false;  ///< "Avisar también el día antes"
};

enum class TipoAlerta {
    kDiaAntes,       ///< its phase a day away or less: "Mañana: Luna Llena a las 3hs 30min"
    kAlLlegar,       ///< during the minute of its phase: "Luna Llena"
    kLlegadaTardia,  ///< its phase came less than 12 hours ago: "Fue Luna Llena a las 3hs 30min"
};

/// A notice due: what kind, and of which phase as the windows show it.
struct Alerta {
    TipoAlerta tipo;
    FaseFechada fase;
    bool operator==(const Alerta&) const = default;
};

/// The two notices a phase can have, in the order they come.
enum class Etapa { kDiaAntes, kLlegada };

/// The last notice given, as luna.cfg keeps it: its phase by kind and
/// instant in universal time, and which of the phase's two notices it was.
struct AlertaDada {
    Fase fase;
    std::chrono::sys_seconds utc;
    Etapa etapa;
    bool operator==(const AlertaDada&) const = default;
};

/// The notice to give at `ahora`, or none. `fases` are the principal phases
/// near `ahora` at the current offset, in any order (FasesDelPeriodo); a list
/// from the day before `ahora` reaches back far enough. When two are owed,
/// the earlier one; give it, keep Dada(it) as `ultima` and ask again.
std::optional<Alerta> AlertaDebida(std::chrono::sys_seconds ahora, std::span<const FaseFechada> fases,
                                   EleccionAlertas eleccion, const std::optional<AlertaDada>& ultima);

/// The first moment after `ahora` at which a notice of `fases` falls due: the
/// moment to wake at. None when no phase of the list has one to come (both
/// choices off, or the list ends too soon: phases of the local dates up to 9
/// days past `ahora` always hold the next one).
std::optional<std::chrono::sys_seconds> ProximaAlerta(std::chrono::sys_seconds ahora,
                                                      std::span<const FaseFechada> fases,
                                                      EleccionAlertas eleccion,
                                                      const std::optional<AlertaDada>& ultima);

/// What to keep as the last notice given once `alerta` has been shown.
AlertaDada Dada(const Alerta& alerta);

/// A notification's two texts.
struct TextoAlerta {
    std::string resumen;
    std::string cuerpo;
    bool operator==(const TextoAlerta&) const = default;
};

/// The texts of `alerta` shown at `ahora`, `pais` being the country the
/// phases are shown for (empty for none). The summary says what happens; the
/// body is always the phase's date and time as the windows write them, and
/// the place with the offset the phase was taken at:
///   al llegar:      "Luna Llena"                          / "24/12/2026 3hs 30min (España, GMT +2)"
///   tarde:          "Fue Luna Llena a las 3hs 30min"      / the same body
///   el día antes:   "Mañana: Luna Llena a las 3hs 30min"  / the same body
/// A day-before notice given late, on the phase's own local date, says "Hoy:"
/// instead of "Mañana:".
TextoAlerta EscribirAlerta(const Alerta& alerta, std::chrono::sys_seconds ahora, std::string_view pais);

}  // namespace selvora
