// Desktop entries (freedesktop Desktop Entry Specification 1.5) as far as an
// autostart entry needs them: the Exec key quoted so that it runs exactly one
// program, whatever its path holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvora {

/// The text of an Exec key, as written in the file, that runs the program
/// `programa` with no arguments: the path in double quotes with the quote,
/// backquote, dollar and backslash escaped, "%" doubled, then the string
/// escapes of the file (backslash, newline, tab, carriage return).
std::string CitarExec(const std::string& programa);

/// True when `texto` is well-formed UTF-8, as every value of a desktop entry
/// must be.
bool EsUtf8(std::string_view texto);

/// The program an Exec key's file text runs, when it is a single argument
/// (quoted or not); no value when it has several arguments or bad quoting.
std::optional<std::string> ProgramaDeExec(const std::string& exec);

/// The value of `clave` in group [Desktop Entry] of a desktop entry's text, as
/// written in the file (string escapes not undone).
std::optional<std::string> ValorEntrada(const std::string& contenido, const std::string& clave);

/// How a desktop's own settings tool left an autostart entry switched off.
struct Desactivacion {
    bool oculta = false;        ///< "Hidden=true"
    bool gnomeApagada = false;  ///< "X-GNOME-Autostart-enabled=false"
    bool operator==(const Desactivacion&) const = default;
};

/// The switches of an entry's text.
Desactivacion DesactivacionDe(const std::string& contenido);

/// A whole autostart entry for Selvora that runs `programa`, switched off as
/// `desactivacion` says.
std::string EntradaAutostart(const std::string& programa, Desactivacion desactivacion = {});

}  // namespace selvora
