// The country and time-zone table, one for the whole program: a country is
// one row here, and the selectors, the offset box, the tray host and the
// terminal's --pais know it with no other change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/moon/salidas_luna.h"
#include "calc/program/hemisferio.h"
#include "calc/program/traduccion.h"

namespace selvora {

/// A country's capital: its name in Spanish (CapitalMostrada gives it in the
/// program's language) and where it lies.
struct Capital {
    std::string_view nombre;
    Coordenadas lugar;
};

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
    std::string_view iso;   ///< its ISO 3166 code, as the desktop's list of cities files it
    Capital capital;        ///< where the Moon rises and sets for the country unless a place is given
    /// Other names a person may type for it at a terminal.
    std::array<std::string_view, 2> otrosNombres{};
};

/// The rows, in the order of the country selectors.
// clang-format off
inline constexpr auto kPaises = std::to_array<Pais>({
    {"Argentina",          TRADUCIBLE("País", "Argentina"),                -3, Hemisferio::kSur,   "America/Argentina/Buenos_Aires", "AR",
     {TRADUCIBLE("Capital", "Buenos Aires"), {-34.6037, -58.3816}}},
    {"Brasil",             TRADUCIBLE("País", "Brasil"),                   -3, Hemisferio::kSur,   "America/Sao_Paulo", "BR",
     {TRADUCIBLE("Capital", "Brasília"), {-15.7939, -47.8828}}},
    {"Uruguay",            TRADUCIBLE("País", "Uruguay"),                  -3, Hemisferio::kSur,   "America/Montevideo", "UY",
     {TRADUCIBLE("Capital", "Montevideo"), {-34.9011, -56.1645}}},
    {"Paraguay",           TRADUCIBLE("País", "Paraguay"),                 -4, Hemisferio::kSur,   "America/Asuncion", "PY",
     {TRADUCIBLE("Capital", "Asunción"), {-25.2637, -57.5759}}},
    {"Bolivia",            TRADUCIBLE("País", "Bolivia"),                  -4, Hemisferio::kSur,   "America/La_Paz", "BO",
     {TRADUCIBLE("Capital", "La Paz"), {-16.4897, -68.1193}}},
    {"Chile",              TRADUCIBLE("País", "Chile"),                    -4, Hemisferio::kSur,   "America/Santiago", "CL",
     {TRADUCIBLE("Capital", "Santiago"), {-33.4489, -70.6693}}},
    {"Venezuela",          TRADUCIBLE("País", "Venezuela"),                -4, Hemisferio::kNorte, "America/Caracas", "VE",
     {TRADUCIBLE("Capital", "Caracas"), {10.4806, -66.9036}}},
    {"Puerto Rico",        TRADUCIBLE("País", "Puerto Rico"),              -4, Hemisferio::kNorte, "America/Puerto_Rico", "PR",
     {TRADUCIBLE("Capital", "San Juan"), {18.4655, -66.1057}}},
    {"Cuba",               TRADUCIBLE("País", "Cuba"),                     -4, Hemisferio::kNorte, "America/Havana", "CU",
     {TRADUCIBLE("Capital", "La Habana"), {23.1136, -82.3666}}},
    {"Rep. Dominicana",    TRADUCIBLE("País", "Rep. Dominicana"),          -4, Hemisferio::kNorte, "America/Santo_Domingo", "DO",
     {TRADUCIBLE("Capital", "Santo Domingo"), {18.4861, -69.9312}}},
    {"Per\u00fa",          TRADUCIBLE("País", "Perú"),                     -5, Hemisferio::kSur,   "America/Lima", "PE",
     {TRADUCIBLE("Capital", "Lima"), {-12.0464, -77.0428}}},
    {"Colombia",           TRADUCIBLE("País", "Colombia"),                 -5, Hemisferio::kNorte, "America/Bogota", "CO",
     {TRADUCIBLE("Capital", "Bogotá"), {4.7110, -74.0721}}},
    {"Panam\u00e1",        TRADUCIBLE("País", "Panamá"),                   -5, Hemisferio::kNorte, "America/Panama", "PA",
     {TRADUCIBLE("Capital", "Panamá"), {8.9824, -79.5199}}},
    {"Hait\u00ed",         TRADUCIBLE("País", "Haití"),                    -5, Hemisferio::kNorte, "America/Port-au-Prince", "HT",
     {TRADUCIBLE("Capital", "Puerto Príncipe"), {18.5944, -72.3074}}},
    {"Mexico D.F.",        TRADUCIBLE("País", "México D.F."),              -5, Hemisferio::kNorte, "America/Mexico_City", "MX",
     {TRADUCIBLE("Capital", "Ciudad de México"), {19.4326, -99.1332}}, {"mexico", "Ciudad de M\u00e9xico"}},
    {"Guatemala",          TRADUCIBLE("País", "Guatemala"),                -6, Hemisferio::kNorte, "America/Guatemala", "GT",
     {TRADUCIBLE("Capital", "Ciudad de Guatemala"), {14.6349, -90.5069}}},
    {"Nicaragua",          TRADUCIBLE("País", "Nicaragua"),                -6, Hemisferio::kNorte, "America/Managua", "NI",
     {TRADUCIBLE("Capital", "Managua"), {12.1150, -86.2362}}},
    {"Honduras",           TRADUCIBLE("País", "Honduras"),                 -6, Hemisferio::kNorte, "America/Tegucigalpa", "HN",
     {TRADUCIBLE("Capital", "Tegucigalpa"), {14.0723, -87.1921}}},
    {"El Salvador",        TRADUCIBLE("País", "El Salvador"),              -6, Hemisferio::kNorte, "America/El_Salvador", "SV",
     {TRADUCIBLE("Capital", "San Salvador"), {13.6929, -89.2182}}},
    {"Costa Rica",         TRADUCIBLE("País", "Costa Rica"),               -6, Hemisferio::kNorte, "America/Costa_Rica", "CR",
     {TRADUCIBLE("Capital", "San José"), {9.9281, -84.0907}}},
    {"Espa\u00f1a",        TRADUCIBLE("País", "España"),                    2, Hemisferio::kNorte, "Europe/Madrid", "ES",
     {TRADUCIBLE("Capital", "Madrid"), {40.4168, -3.7038}}},
    {"Portugal",           TRADUCIBLE("País", "Portugal"),                  1, Hemisferio::kNorte, "Europe/Lisbon", "PT",
     {TRADUCIBLE("Capital", "Lisboa"), {38.7223, -9.1393}}},
});
// clang-format on

/// The name people see of `pais` in the program's language: "España",
/// "Espanha", "Spain".
std::string NombreMostrado(const Pais& pais);

/// The capital's name in the program's language: "Lisboa", "Lisbon".
std::string CapitalMostrada(const Capital& capital);

/// The country whose capital is `escrito`, in Spanish or in the program's
/// language, without regard to case or accents ("bogota", "Lisbon"); none
/// for any other text.
std::optional<Pais> PaisDeCapital(std::string_view escrito);

/// A name as names are compared when typed: in lowercase, without the
/// accents of Latin-1 letters, and without the combining accents (U+0300 to
/// U+036F) a keyboard can type after a letter ("Bogotá" is "bogota").
std::string Plegado(std::string_view nombre);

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
