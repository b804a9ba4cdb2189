// The small registry layer under module RegAPI and the About box's look-ups:
// the six registry calls the program makes, with Windows' result codes.
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace selvora {

/// A key handle. 0 is no key; the predefined roots are the Windows values.
using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

/// Value types.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_DWORD = 4;

/// The access mask the registration asks for (query, set, create sub-key, enumerate, notify, create link).
inline constexpr std::uint32_t kAccesoClave = 0x3F;

/// Results, as the Windows registry returns them.
inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::int32_t ERROR_INVALID_PARAMETER = 87;

/// The registry calls. Every call returns a Windows result code.
class Registro {
  public:
    virtual ~Registro() = default;
    /// RegCreateKeyExA: creates or opens `ruta` under `raiz`; `clave` gets the handle, or 0.
    virtual std::int32_t CrearClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso,
                                    HKEY& clave) = 0;
    /// RegOpenKeyExA: opens an existing key; `clave` gets the handle, or 0.
    virtual std::int32_t AbrirClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso,
                                    HKEY& clave) = 0;
    /// RegSetValueExA: `datos` as RegSetValueExA takes them (a text with its terminating zero for REG_SZ).
    virtual std::int32_t FijarValor(HKEY clave, const std::string& nombre, std::uint32_t tipo,
                                    const std::vector<std::uint8_t>& datos) = 0;
    /// RegQueryValueExA: the value's type and data.
    virtual std::int32_t ConsultarValor(HKEY clave, const std::string& nombre, std::uint32_t& tipo,
                                        std::vector<std::uint8_t>& datos) = 0;
    /// RegDeleteValueA.
    virtual std::int32_t BorrarValor(HKEY clave, const std::string& nombre) = 0;
    /// RegCloseKey.
    virtual std::int32_t CerrarClave(HKEY clave) = 0;
};

}  // namespace selvora
