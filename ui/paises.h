// The country and time-zone table, one for every window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace selvora {

/// One row of the table. Names are UTF-8, accents included ("Perú").
struct Pais {
    std::string_view nombre;
    std::string_view husoTexto;   ///< the offset as `Text2` shows it: "-3", "+2"
    int husoHoras;                ///< the same offset in whole hours, as the tray host keeps it
    std::string_view hemisferio;  ///< "SUR" or "NORTE"
};

/// The 22 rows, in the order of the country selectors.
extern const std::array<Pais, 22> kPaises;

/// What AjustarPais gives for a name: the offset text (empty for an unlisted
/// name), the hours (0 for an unlisted name) and the hemisphere (none for an
/// unlisted name: the caller keeps the one it had).
struct AjustePais {
    std::string husoTexto;
    int husoHoras = 0;
    std::optional<std::string> hemisferio;
};

/// The row whose name equals `nombre` exactly (case-sensitive, no trimming,
/// accents as written); for any other text an empty offset and no hemisphere.
AjustePais AjustarPais(std::string_view nombre);

/// The row named `nombre` exactly, or null.
const Pais* BuscarPais(std::string_view nombre);

/// The 22 names in table order, for filling a selector.
const std::array<std::string_view, 22>& NombresPaises();

}  // namespace selvora
