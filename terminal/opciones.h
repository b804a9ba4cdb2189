// The terminal's options as a table: each command (the first argument, as
// "--fases") and each sub-option after it (as "--pais") is declared once, with
// what it takes, its words in the help and what it does. The arguments are
// read from the table, and the help is written from it (terminal/ayuda.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/phases/huso.h"
#include "services/timezones/lugar_elegido.h"
#include "terminal/linea_ordenes.h"

namespace selvora {

/// What the arguments after a command gave.
struct Leido {
    std::vector<Fecha> fechas;
    std::optional<std::chrono::minutes> hora;  ///< the time of day after the date, if the command takes one
    std::optional<LugarElegido> lugar;         ///< --pais, --gmt or --zona
    std::optional<std::string> salida;
    std::optional<Ubicacion> sitio;  ///< --lugar or --coordenadas: where the Moon rises and sets
};

/// Sub-options of one group exclude each other; a command takes whole groups.
enum class Grupo { kLugar, kSalida, kSitio };

/// An option after the command, with one value.
struct Subopcion {
    std::string_view nombre;  ///< "--pais"
    std::string_view valor;   ///< its value as the help names it: "NOMBRE"
    Grupo grupo;
    /// Reads the value into `leido`; the user's line when it cannot.
    std::optional<std::string> (*leer)(const std::string& valor, const Contexto& contexto, Leido& leido);
};

/// The dates a command takes.
struct FechasDeOrden {
    std::string_view uso;      ///< as the help names them: "[FECHA]", "DESDE HASTA"
    size_t maximo = 0;         ///< how many at most
    std::string_view cuantas;  ///< said when one is too many: "una sola fecha"
    bool hora = false;         ///< a time of day may follow the last date: "12:30"
    bool anios = false;        ///< whole years ("2026") rather than dates, each kept as its 1 January
};

/// A command: the first argument of a terminal run.
struct Orden {
    std::string_view nombre;  ///< "--fases"
    std::string_view corto;   ///< the same in one letter ("-h" for "--help"), or empty
    FechasDeOrden fechas;
    std::vector<Grupo> grupos;       ///< the sub-options it takes, group by group
    std::vector<std::string> ayuda;  ///< what it does, line by line as the help writes it
    Respuesta (*responder)(const Leido& leido, const Contexto& contexto);
};

/// The command named `nombre` exactly, by its name or its one letter; none
/// for any other text.
const Orden* BuscarOrden(std::span<const Orden> ordenes, std::string_view nombre);

/// Reads the arguments after the command (`argumentos[0]`) into `leido`: the
/// dates, and the sub-options of the groups the command takes, each with its
/// value after it ("--gmt -3") or joined by "=" ("--gmt=-3"). The user's line
/// for the first argument that cannot be read, or none.
std::optional<std::string> LeerArgumentos(const Orden& orden, std::span<const Subopcion> subopciones,
                                          const std::vector<std::string>& argumentos,
                                          const Contexto& contexto, Leido& leido);

}  // namespace selvora
