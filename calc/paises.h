// The country and time-zone table, one for every window: add a country here
// and every selector, the offset box and the tray host know it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/hemisferio.h"

namespace selvora {

/// One row of the table. Names are UTF-8, accents included ("Perú").
struct Pais {
    std::string_view nombre;
    int16_t husoHoras;  ///< fixed offset from GMT in whole hours, east positive
    Hemisferio hemisferio;
};

/// The 22 rows, in the order of the country selectors.
extern const std::array<Pais, 22> kPaises;

/// The offset as the offset box shows it, always signed: "-3", "+2".
std::string TextoHuso(int16_t horas);

/// What AjustarPais gives for a name: the offset text (empty for an unlisted
/// name), the hours (0 for an unlisted name) and the hemisphere (none for an
/// unlisted name: the caller keeps the one it had).
struct AjustePais {
    std::string husoTexto;
    int16_t husoHoras = 0;
    std::optional<Hemisferio> hemisferio;
};

/// The row whose name equals `nombre` exactly (case-sensitive, no trimming,
/// accents as written); for any other text an empty offset and no hemisphere.
AjustePais AjustarPais(std::string_view nombre);

/// The row named `nombre` exactly; none for any other text.
std::optional<Pais> BuscarPais(std::string_view nombre);

/// The 22 names in table order, for filling a selector.
const std::array<std::string_view, 22>& NombresPaises();

}  // namespace selvora
