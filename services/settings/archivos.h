// Reading and writing one value of a Windows-style INI file in code page
// 1252, as the settings file "luna.cfg" is; a file saved by hand as UTF-8 is
// read too. Texts in and out are UTF-8. The keys the program keeps are named
// in ajustes.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace selvora {

/// The value of `clave` in `seccion` of the INI file `archivo`: at most
/// 254 characters, the empty text when the file, the section or the key is
/// missing or the file cannot be read. Names match without regard to case.
/// A value that is well-formed UTF-8 beyond ASCII is taken as UTF-8, any
/// other as code page 1252; a UTF-8 mark (EF BB BF) opening the file is passed over.
std::string LeerDato(const std::string& archivo, const std::string& seccion, const std::string& clave);

/// Writes `valor` under `clave` in `seccion` of `archivo`, in code page 1252:
/// creates the file, the section or the key as needed and keeps every other
/// line, and a UTF-8 mark opening the file, as they are. The file is replaced atomically.
/// Nothing is written, and nothing is reported, when the write cannot be made
/// or a text holds a line break or a NUL (see ini::Escribible).
void GuardarDato(const std::string& archivo, const std::string& seccion, const std::string& clave,
                 const std::string& valor);

/// LeerDato on the file's bytes `contenido`, without the file.
std::string LeerDatoDeTexto(std::string_view contenido, const std::string& seccion, const std::string& clave);

/// The bytes GuardarDato leaves in a file that held `contenido`; none when
/// the write cannot be made (see ini::Escribible), and the file stays.
std::optional<std::string> GuardarDatoEnTexto(std::string_view contenido, const std::string& seccion,
                                              const std::string& clave, const std::string& valor);

/// The file a write to `archivo` goes to: the file itself, or, for a link,
/// the file it leads to, so the link stays a link. A link that leads nowhere
/// (dangling, a loop) has no such file.
std::optional<std::string> DestinoDeEscritura(const std::string& archivo);

/// Writes `contenido` as the whole of `archivo`, atomically (beside it, then
/// renamed over it); false when that could not be done, the old file whole.
bool EscribirArchivo(const std::string& archivo, const std::string& contenido);

/// The whole of the plain file `archivo`, when it can be read and holds at
/// most `limite` bytes.
std::optional<std::string> LeerArchivoEntero(const std::string& archivo, std::size_t limite);

/// Copies the file `origen` to `destino`, atomically, when there is no
/// `destino` yet and `origen` can be read; otherwise does nothing.
void CopiarSiFalta(const std::string& origen, const std::string& destino);

}  // namespace selvora
