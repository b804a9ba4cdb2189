// Starting the program at login. On a Linux desktop that is an XDG autostart
// entry, "<config>/autostart/vorel.desktop", whose Exec runs the program.
#pragma once

#include <optional>
#include <string>

#include "services/autostart/desktop_entry.h"

namespace selvora {

/// The start-at-login service handed to the windows.
class InicioSesion {
  public:
    virtual ~InicioSesion() = default;
    /// Makes `programa` start at every login; false when that could not be done.
    virtual bool Activar(const std::string& programa) = 0;
    /// Points the registration at `programa` again (the program may have
    /// moved) and keeps it switched off if the desktop's own settings
    /// switched it off; registers it afresh when there is none.
    virtual bool Renovar(const std::string& programa) = 0;
    /// Stops the program starting at login; false when nothing was registered
    /// or the registration could not be removed.
    virtual bool Desactivar() = 0;
    /// The program that starts at login, while one does.
    virtual std::optional<std::string> Activado() const = 0;
    /// False for a program this kind of registration cannot name at all.
    virtual bool Admite(const std::string& programa) const { return !programa.empty(); }
};

/// The XDG autostart entry "vorel.desktop".
class InicioSesionXdg : public InicioSesion {
  public:
    /// Entries in $XDG_CONFIG_HOME/autostart (default ~/.config/autostart).
    InicioSesionXdg();
    /// Entries in the folder `carpetaAutostart`.
    explicit InicioSesionXdg(std::string carpetaAutostart);

    /// Refused for a path Admite refuses.
    bool Activar(const std::string& programa) override;
    bool Renovar(const std::string& programa) override;
    bool Desactivar() override;
    /// None also when the desktop's settings switched the entry off
    /// ("Hidden=true", "X-GNOME-Autostart-enabled=false") or it has no Exec.
    std::optional<std::string> Activado() const override;
    /// An empty path, or one that is not UTF-8, cannot be a desktop entry's
    /// Exec: its values are UTF-8 text, with no escape for other bytes.
    bool Admite(const std::string& programa) const override;

    /// The entry's file.
    const std::string& Entrada() const { return entrada_; }

  private:
    bool Escribir(const std::string& programa, Desactivacion desactivacion);
    std::optional<std::string> Leer() const;

    std::string carpeta_;
    std::string entrada_;
};

}  // namespace selvora
