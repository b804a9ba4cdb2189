// Which of the 108 moon pictures a date shows: the single picture of a
// principal phase on its own day, otherwise day i of the interval of L days
// between the two principal phases around the date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/phases/siguiente_fase.h"

namespace selvora {

/// A picture slot: "nueva", "creciente", "llena", "menguante" (element -1), or
/// an array "NC6" … "MN9" and its element, 0 for the day after the phase that
/// opens the interval.
struct Casilla {
    std::string nombre;
    int elemento;
    bool operator==(const Casilla&) const = default;
};

/// What the slot's picture shows, in words for a screen reader: "luna
/// nueva", "cuarto creciente", "luna llena", "cuarto menguante" on the day of
/// a principal phase; "luna creciente", "creciente gibosa", "menguante
/// gibosa", "luna menguante" between them.
std::string DescripcionCasilla(const Casilla& casilla);

/// The longest interval between principal phases, in days, that has pictures.
inline constexpr int kIntervaloMasLargo = 9;

/// The slot for the local date `hoy` at `huso`. None when the
/// phase search fails or the interval around the date is not 6 to 9 days long.
std::optional<Casilla> ElegirCasilla(Fecha hoy, const Huso& huso, const BuscarFase& buscar = BuscarFaseReal);

/// The same for a date text ("d/m/yyyy", leading zeros allowed); none when it
/// is not a date.
std::optional<Casilla> ElegirCasilla(const std::string& fecha, int16_t huso);

}  // namespace selvora
