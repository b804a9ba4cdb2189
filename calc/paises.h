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
    std::string_view zona;  ///< the country's time zone in the system's database, for its real clock
};

/// The rows, in the order of the country selectors.
// clang-format off
inline constexpr auto kPaises = std::to_array<Pais>({
    {"Argentina",        -3, Hemisferio::kSur,   "America/Argentina/Buenos_Aires"},
    {"Brasil",           -3, Hemisferio::kSur,   "America/Sao_Paulo"},
    {"Uruguay",          -3, Hemisferio::kSur,   "America/Montevideo"},
    {"Paraguay",         -4, Hemisferio::kSur,   "America/Asuncion"},
    {"Bolivia",          -4, Hemisferio::kSur,   "America/La_Paz"},
    {"Chile",            -4, Hemisferio::kSur,   "America/Santiago"},
    {"Venezuela",        -4, Hemisferio::kNorte, "America/Caracas"},
    {"Puerto Rico",      -4, Hemisferio::kNorte, "America/Puerto_Rico"},
    {"Cuba",             -4, Hemisferio::kNorte, "America/Havana"},
    {"Rep. Dominicana",  -4, Hemisferio::kNorte, "America/Santo_Domingo"},
    {"Per\u00fa",        -5, Hemisferio::kSur,   "America/Lima"},
    {"Colombia",         -5, Hemisferio::kNorte, "America/Bogota"},
    {"Panam\u00e1",      -5, Hemisferio::kNorte, "America/Panama"},
    {"Hait\u00ed",       -5, Hemisferio::kNorte, "America/Port-au-Prince"},
    {"Mexico D.F.",      -5, Hemisferio::kNorte, "America/Mexico_City"},
    {"Guatemala",        -6, Hemisferio::kNorte, "America/Guatemala"},
    {"Nicaragua",        -6, Hemisferio::kNorte, "America/Managua"},
    {"Honduras",         -6, Hemisferio::kNorte, "America/Tegucigalpa"},
    {"El Salvador",      -6, Hemisferio::kNorte, "America/El_Salvador"},
    {"Costa Rica",       -6, Hemisferio::kNorte, "America/Costa_Rica"},
    {"Espa\u00f1a",       2, Hemisferio::kNorte, "Europe/Madrid"},
    {"Portugal",          1, Hemisferio::kNorte, "Europe/Lisbon"},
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
