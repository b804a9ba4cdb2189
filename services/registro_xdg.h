// The Linux backend of the registry layer. It knows one key,
// HKEY_LOCAL_MACHINE "Software\Microsoft\Windows\CurrentVersion\Run": each of
// its text values is an XDG autostart entry "<autostart>/<value name>.desktop"
// whose Exec runs the value's data. Every other key does not exist.
#pragma once

#include "services/registro.h"

#include <map>
#include <optional>
#include <string>

namespace selvora {

class RegistroXdg : public Registro {
  public:
    /// Entries in $XDG_CONFIG_HOME/autostart (default ~/.config/autostart), read now.
    RegistroXdg();
    /// Entries in the folder `carpetaAutostart`.
    explicit RegistroXdg(std::string carpetaAutostart);

    std::int32_t CrearClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso, HKEY& clave) override;
    std::int32_t AbrirClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso, HKEY& clave) override;
    std::int32_t FijarValor(HKEY clave, const std::string& nombre, std::uint32_t tipo,
                            const std::vector<std::uint8_t>& datos) override;
    std::int32_t ConsultarValor(HKEY clave, const std::string& nombre, std::uint32_t& tipo,
                                std::vector<std::uint8_t>& datos) override;
    std::int32_t BorrarValor(HKEY clave, const std::string& nombre) override;
    std::int32_t CerrarClave(HKEY clave) override;

    /// The autostart folder this backend writes to.
    const std::string& CarpetaAutostart() const { return carpeta_; }

  private:
    bool EsRun(HKEY clave) const;
    /// The file of value `nombre`, matched without regard to case; none when missing.
    std::optional<std::string> ArchivoDe(const std::string& nombre) const;

    std::string carpeta_;
    std::map<HKEY, bool> abiertas_;
    HKEY siguiente_ = 1;
};

/// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart.
std::string CarpetaAutostartXdg();

}  // namespace selvora
