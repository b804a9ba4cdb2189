// The country and time-zone table, one for the whole program: a country is
// one row here, and the selectors, the offset box, the tray host and the
// terminal's --pais know it with no other change.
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

/// The rows, in the order of the country selectors.
// clang-format off
inline constexpr auto kPaises = std::to_array<Pais>({
    {"Argentina",       -3, Hemisferio::kSur},
    {"Brasil",          -3, Hemisferio::kSur},
    {"Uruguay",         -3, Hemisferio::kSur},
    {"Paraguay",        -4, Hemisferio::kSur},
    {"Bolivia",         -4, Hemisferio::kSur},
    {"Chile",           -4, Hemisferio::kSur},
    {"Venezuela",       -4, Hemisferio::kNorte},
    {"Puerto Rico",     -4, Hemisferio::kNorte},
    {"Cuba",            -4, Hemisferio::kNorte},
    {"Rep. Dominicana", -4, Hemisferio::kNorte},
    {"Per\u00fa",       -5, Hemisferio::kSur},
    {"Colombia",        -5, Hemisferio::kNorte},
    {"Panam\u00e1",     -5, Hemisferio::kNorte},
    {"Hait\u00ed",      -5, Hemisferio::kNorte},
    {"Mexico D.F.",     -5, Hemisferio::kNorte},
    {"Guatemala",       -6, Hemisferio::kNorte},
    {"Nicaragua",       -6, Hemisferio::kNorte},
    {"Honduras",        -6, Hemisferio::kNorte},
    {"El Salvador",     -6, Hemisferio::kNorte},
    {"Costa Rica",      -6, Hemisferio::kNorte},
    {"Espa\u00f1a",      2, Hemisferio::kNorte},
    {"Portugal",         1, Hemisferio::kNorte},
});
// clang-format on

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

/// The row whose name is `escrito` without regard to case or accents, as a
/// person types it at a terminal ("peru", "México D.F."); none for any other text.
std::optional<Pais> ReconocerPais(std::string_view escrito);

}  // namespace selvora
