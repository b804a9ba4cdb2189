// The rules of a Windows-style INI file in code page 1252, on the bytes of
// the file, without any file access: how a value is found and read, and how
// a written value changes the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvora::ini {

/// The value of `clave` in the first section named `seccion` (both matched
/// without regard to case, spaces and tabs around names ignored), with the
/// blanks around it removed and one pair of enclosing quotes (" or ') dropped,
/// as an INI reader returns it. No value when the section or
/// the key is missing. Lines may end in CR LF, LF or CR; a NUL ends the value.
std::optional<std::string> Leer(std::string_view contenido, std::string_view seccion, std::string_view clave);

/// True when `seccion`, `clave` and `valor` can be written without adding
/// lines, sections or keys: no CR, LF or NUL anywhere, non-empty names, no "]"
/// in the section name, no "=" in the key and a key that does not start with
/// "[" or ";".
bool Escribible(std::string_view seccion, std::string_view clave, std::string_view valor);

/// The file content after writing `valor` under `clave` in `seccion`. An
/// existing key keeps its line and only its value changes; a new key goes
/// after the last non-blank line of its section; a new section goes at the
/// end. New lines end in CR LF; every other byte of the file is kept.
/// Requires Escribible().
std::string Escribir(std::string_view contenido, std::string_view seccion, std::string_view clave,
                     std::string_view valor);

}  // namespace selvora::ini
