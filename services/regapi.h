// Module RegAPI: the registry calls the start-at-login box and the About box
// make, answered by the start-at-login service. The one value that exists is
// the Run value "vorel", which is the autostart entry; every other key and
// value is missing.
#pragma once

#include "services/inicio_sesion.h"

#include <cstdint>
#include <string>
#include <variant>

namespace selvora {

class Ajustes;

/// A key handle; the predefined roots are the Windows values.
using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

/// Value types.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_DWORD = 4;

/// Results, as the Windows registry returns them.
inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::int32_t ERROR_INVALID_PARAMETER = 87;

/// `claveInicio` of the main window.
inline constexpr const char* kClaveInicio = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
/// The Run value's name.
inline constexpr const char* kValorInicio = "vorel";

/// A value for GuardarValorRegistro: a text or a number.
using ValorRegistro = std::variant<std::string, std::uint32_t>;

/// Sets value `nombre` of the Run key. Type 1 (REG_SZ): the value as text (a
/// number in decimal) is the program to start at login; ERROR_ACCESS_DENIED
/// when it cannot be registered. Only the program's own value, "vorel" in any
/// case, exists, and a number (type 4, REG_DWORD) cannot be an autostart
/// entry: both give ERROR_INVALID_PARAMETER and write nothing. Any other type
/// writes nothing and returns 0.
std::int32_t GuardarValorRegistro(InicioSesion& inicio, const std::string& nombre, std::uint32_t tipo,
                                  const ValorRegistro& valor);

/// Deletes value `nombre` of key `ruta` under `raiz`. True when the delete
/// succeeded; false when the value or the key does not exist.
bool BorrarValorRegistro(InicioSesion& inicio, HKEY raiz, const std::string& ruta, const std::string& nombre);

/// Reads the text value `SubKeyRef` of key `KeyName` under `KeyRoot` into
/// `KeyVal`. True when it was read; false, with `KeyVal` empty, when the key
/// or the value does not exist (the About box's look-ups find nothing here).
bool GetKeyValue(InicioSesion& inicio, HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);

/// The Run value's data: `carpeta` (the program folder with its trailing "/")
/// followed by "vorel", the executable's name on Linux.
std::string DatosInicio(const std::string& carpeta);

/// The Click handling of `casillaInicio`: ticked, registers the program of the
/// folder `carpeta` and saves "Activado" as "1"; unticked, removes the
/// registration and saves "0". A registration that fails changes nothing else;
/// but a program folder the registration cannot name at all (not UTF-8)
/// changes nothing, and the answer is false: the box goes back to unticked.
bool AplicarInicioAutomatico(InicioSesion& inicio, bool marcado, const std::string& carpeta,
                             const Ajustes& ajustes);

/// The same tick as the main window's load gives it when "Activado" is on:
/// the program of `carpeta` is registered again, but a registration the
/// desktop's own settings switched off stays off (the person chose that
/// there; a tick in this program turns it on again).
void RenovarInicioAutomatico(InicioSesion& inicio, const std::string& carpeta, const Ajustes& ajustes);

}  // namespace selvora
