// Module archivos: the settings file "luna.cfg", a Windows profile
// (INI) file in code page 1252. Texts in and out are UTF-8.
#pragma once

#include <string>

namespace selvora {

/// The value of `clave` in `seccion` of the profile file `archivo`, as
/// GetPrivateProfileStringA returns it into a 255-character buffer: at most
/// 254 characters, the empty text when the file, the section or the key is
/// missing or the file cannot be read. Names match without regard to case.
std::string LeerDato(const std::string& archivo, const std::string& seccion, const std::string& clave);

/// Writes `valor` under `clave` in `seccion` of `archivo`, as
/// WritePrivateProfileStringA does: creates the file, the section or the key
/// as needed and keeps every other line. The file is replaced atomically.
/// Nothing is written, and nothing is reported, when the write cannot be made
/// or a text holds a line break or a NUL (see ini::Escribible).
void GuardarDato(const std::string& archivo, const std::string& seccion, const std::string& clave,
                 const std::string& valor);

/// Where the settings file of this process lives: "luna.cfg" in the program
/// folder when that folder is writable, otherwise
/// $XDG_CONFIG_HOME/selvora/luna.cfg (default ~/.config), whose folder is then
/// created. Decided on the first call; every later call gives the same path.
const std::string& ArchivoAjustes();

/// The decision behind ArchivoAjustes(), for a given program folder and
/// environment (null for an unset variable).
std::string ElegirArchivoAjustes(const std::string& carpetaPrograma, const char* xdgConfigHome,
                                 const char* home);

}  // namespace selvora
