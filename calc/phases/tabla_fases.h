// The table of the four principal phases after a date, in date order: what the
// main window shows for today and the date query window for a typed date.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/phases/calendario.h"
#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/huso.h"
#include "calc/phases/proxima_fase.h"

namespace selvora {

struct ColumnaFase {
    Fase fase;
    std::optional<HoraLocal> local;  ///< none when the search has no answer

    bool operator==(const ColumnaFase&) const = default;
};

using TablaFases = std::array<ColumnaFase, 4>;

/// What a column shows: the phase's name, its date ("21/1/2004") and time
/// ("21hs 7min"); date and time empty when the search had no answer.
struct TextosColumna {
    std::string nombre, fecha, hora;
    bool operator==(const TextosColumna&) const = default;
};
TextosColumna Textos(const ColumnaFase& columna);

/// The next new moon, first quarter, full moon and last quarter on or after
/// `fecha` at offset `huso`, in that order, then sorted by date. A phase the
/// search cannot give keeps its place with no date and time.
TablaFases CalcularTablaFases(Fecha fecha, const Huso& huso);

/// The principal phases from the local date `fecha` at `huso` on, the one
/// walk the phase table, the next phase (siguiente_fase.h) and --luna start
/// from: each of the four the first of its kind whose local date is `fecha`
/// or later, in phase order (new moon first), not sorted. A phase the search
/// cannot give keeps its place with no date and time.
TablaFases LasCuatroFases(Fecha fecha, const Huso& huso, const BuscarFase& buscar = BuscarFaseReal);

/// A minute of universal time, as a phase table shows a phase to the minute.
using MinutoUtc = std::chrono::sys_time<std::chrono::minutes>;

/// The universal minute a phase table shows `local` at: its local minute
/// taken back by the offset it was shown at.
MinutoUtc MinutoUniversal(const HoraLocal& local);

/// The first principal phase the table of the local date `fecha` at `huso`
/// shows after `minuto`: only a phase of that same date can be past. A phase
/// shown at the minute itself has come, not yet to come. None when a search
/// has no answer.
std::optional<ColumnaFase> FaseTrasElMinuto(MinutoUtc minuto, Fecha fecha, const Huso& huso);

/// Sorts the columns by their date with the table's own double loop: for every
/// j and every i, columns j and i are exchanged when the date of j is earlier
/// than the date of i. Dates compare as the numbers the search wrote (the
/// Julian calendar before 15/10/1582), the time of day plays no part, and a
/// column without a date never causes an exchange. Columns with the same date
/// are not ordered among themselves by anything else.
void OrdenarTablaFases(TablaFases& tabla);

}  // namespace selvora
