// Desktop entries (freedesktop Desktop Entry Specification 1.5) as far as an
// autostart entry needs them: the Exec key quoted so that it runs exactly one
// program, whatever its path holds.
#pragma once

#include <optional>
#include <string>

namespace selvora {

/// The text of an Exec key, as written in the file, that runs the program
/// `programa` with no arguments: the path in double quotes with the quote,
/// backquote, dollar and backslash escaped, "%" doubled, then the string
/// escapes of the file (backslash, newline, tab, carriage return).
std::string CitarExec(const std::string& programa);

/// The program an Exec key's file text runs, when it is a single argument
/// (quoted or not); no value when it has several arguments or bad quoting.
std::optional<std::string> ProgramaDeExec(const std::string& exec);

/// The value of `clave` in group [Desktop Entry] of a desktop entry's text, as
/// written in the file (string escapes not undone).
std::optional<std::string> ValorEntrada(const std::string& contenido, const std::string& clave);

/// A whole autostart entry named `nombre` that runs `programa`.
std::string EntradaAutostart(const std::string& nombre, const std::string& programa);

}  // namespace selvora
