// The country and time-zone table, one for the whole program: a country is
// one row here, and the selectors, the offset box, the tray host and the
// terminal's --pais know it with no other change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/program/hemisferio.h"
#include "calc/program/traduccion.h"

namespace selvora {

/// One row of the table. Names are UTF-8, accents included ("Perú").
struct Pais {
    /// The name the settings file stores and BuscarPais finds: never changed,
    /// or the files saved with it would lose their country.
    std::string_view nombre;
    /// The name people see in Spanish: `nombre`, or its accented spelling
    /// where the stored one lacks it; NombreMostrado gives it in the
    /// program's language.
    std::string_view mostrado;
    int16_t husoHoras;  ///< fixed offset from GMT in whole hours, east positive
    Hemisferio hemisferio;
    std::string_view zona;  ///< the country's time zone in the system's database, for its real clock
    /// Other names a person may type for it at a terminal.
    std::array<std::string_view, 2> otrosNombres{};
};

/// The rows, in the order of the country selectors.
// clang-format off
inline constexpr auto kPaises = std::to_array<Pais>({
    {"Argentina",          TRADUCIBLE("País", "Argentina"),                -3, Hemisferio::kSur,   "America/Argentina/Buenos_Aires"},
    {"Brasil",             TRADUCIBLE("País", "Brasil"),                   -3, Hemisferio::kSur,   "America/Sao_Paulo"},
    {"Uruguay",            TRADUCIBLE("País", "Uruguay"),                  -3, Hemisferio::kSur,   "America/Montevideo"},
    {"Paraguay",           TRADUCIBLE("País", "Paraguay"),                 -4, Hemisferio::kSur,   "America/Asuncion"},
    {"Bolivia",            TRADUCIBLE("País", "Bolivia"),                  -4, Hemisferio::kSur,   "America/La_Paz"},
    {"Chile",              TRADUCIBLE("País", "Chile"),                    -4, Hemisferio::kSur,   "America/Santiago"},
    {"Venezuela",          TRADUCIBLE("País", "Venezuela"),                -4, Hemisferio::kNorte, "America/Caracas"},
    {"Puerto Rico",        TRADUCIBLE("País", "Puerto Rico"),              -4, Hemisferio::kNorte, "America/Puerto_Rico"},
    {"Cuba",               TRADUCIBLE("País", "Cuba"),                     -4, Hemisferio::kNorte, "America/Havana"},
    {"Rep. Dominicana",    TRADUCIBLE("País", "Rep. Dominicana"),          -4, Hemisferio::kNorte, "America/Santo_Domingo"},
    {"Per\u00fa",          TRADUCIBLE("País", "Perú"),                     -5, Hemisferio::kSur,   "America/Lima"},
    {"Colombia",           TRADUCIBLE("País", "Colombia"),                 -5, Hemisferio::kNorte, "America/Bogota"},
    {"Panam\u00e1",        TRADUCIBLE("País", "Panamá"),                   -5, Hemisferio::kNorte, "America/Panama"},
    {"Hait\u00ed",         TRADUCIBLE("País", "Haití"),                    -5, Hemisferio::kNorte, "America/Port-au-Prince"},
    {"Mexico D.F.",        TRADUCIBLE("País", "México D.F."),              -5, Hemisferio::kNorte, "America/Mexico_City", {"mexico", "Ciudad de M\u00e9xico"}},
    {"Guatemala",          TRADUCIBLE("País", "Guatemala"),                -6, Hemisferio::kNorte, "America/Guatemala"},
    {"Nicaragua",          TRADUCIBLE("País", "Nicaragua"),                -6, Hemisferio::kNorte, "America/Managua"},
    {"Honduras",           TRADUCIBLE("País", "Honduras"),                 -6, Hemisferio::kNorte, "America/Tegucigalpa"},
    {"El Salvador",        TRADUCIBLE("País", "El Salvador"),              -6, Hemisferio::kNorte, "America/El_Salvador"},
    {"Costa Rica",         TRADUCIBLE("País", "Costa Rica"),               -6, Hemisferio::kNorte, "America/Costa_Rica"},
    {"Espa\u00f1a",        TRADUCIBLE("País", "España"),                    2, Hemisferio::kNorte, "Europe/Madrid"},
    {"Portugal",           TRADUCIBLE("País", "Portugal"),                  1, Hemisferio::kNorte, "Europe/Lisbon"},
});
// clang-format on

/// The name people see of `pais` in the program's language: "España",
/// "Espanha", "Spain".
std::string NombreMostrado(const Pais& pais);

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

/// The row whose name, shown name (in Spanish or in the program's language)
/// or other name is `escrito` without regard to case or accents, as a person
/// types it at a terminal ("peru", "México D.F.", "ciudad de mexico",
/// "Espanha"); none for any other text.
std::optional<Pais> ReconocerPais(std::string_view escrito);

}  // namespace selvora
