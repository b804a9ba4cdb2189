// Module RegAPI: the Run value that starts the program at log-on,
// over the registry layer of registro.h.
#pragma once

#include "services/registro.h"

#include <cstdint>
#include <string>
#include <variant>

namespace selvora {

/// `claveInicio` of the main window.
inline constexpr const char* kClaveInicio = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
/// The Run value's name.
inline constexpr const char* kValorInicio = "vorel";

/// A value for GuardarValorRegistro: a text or a number.
using ValorRegistro = std::variant<std::string, std::uint32_t>;

/// Sets value `nombre` of the open key `clave`. Type 1 (REG_SZ): the value as
/// text (a number in decimal), written with its terminating zero. Type 4
/// (REG_DWORD): the value as a 32-bit number (a text must be a decimal number,
/// else nothing is written and ERROR_INVALID_PARAMETER returned), four bytes
/// least significant first. Any other type: nothing written, 0 returned.
/// Returns the registry call's result (0 = success).
std::int32_t GuardarValorRegistro(Registro& registro, HKEY clave, const std::string& nombre,
                                  std::uint32_t tipo, const ValorRegistro& valor);

/// Opens `ruta` under `raiz`, deletes value `nombre`, closes the key. True when
/// the delete succeeded; false when the value or the key does not exist.
bool BorrarValorRegistro(Registro& registro, HKEY raiz, const std::string& ruta, const std::string& nombre);

/// The Run value's data: `carpeta` (the program folder with its trailing "/")
/// followed by "vorel", the executable's name on Linux.
std::string DatosInicio(const std::string& carpeta);

/// The Click handling of `Check1`: with `estado` 1 registers the
/// program (create the key, set "vorel", close) and saves "Activado" = "1";
/// otherwise removes the registration and saves "0", in section "Inicio" of
/// the settings file `archivoAjustes`.
void AplicarInicioAutomatico(Registro& registro, int estado, const std::string& carpeta,
                             const std::string& archivoAjustes);

}  // namespace selvora
