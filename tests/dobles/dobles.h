// Test doubles of the platform services, for the windows' tests: they record
// what the windows asked for and keep no state outside the process.
#pragma once

#include "platform/bandeja.h"
#include "services/autostart/inicio_sesion.h"
#include "services/sound/sonidos.h"
#include "services/timezones/zonas_qt.h"
#include "tests/dobles/puros.h"

#include <QIcon>

#include <optional>
#include <string>
#include <vector>

namespace selvora {

/// Records every ReproducirSonido call, plays nothing.
class SonidosDoble : public Sonidos {
  public:
    void ReproducirSonido(const std::string& archivo) override { reproducidos.push_back(archivo); }
    std::vector<std::string> reproducidos;
};

/// Start at login in memory. Records each call as a line ("Activar
/// /opt/selvora/vorel", "Desactivar"); with `soloLectura` nothing can be
/// registered or removed (a user without the right to).
class InicioSesionDoble : public InicioSesion {
  public:
    bool Activar(const std::string& programa) override;
    bool Renovar(const std::string& programa) override;
    bool Desactivar() override;
    std::optional<std::string> Activado() const override { return programa; }
    /// As the desktop's: a path that is not UTF-8 cannot be named.
    bool Admite(const std::string& p) const override { return !p.empty() && EsUtf8(p); }

    bool soloLectura = false;
    std::vector<std::string> llamadas;
    /// The registered program, while one is.
    std::optional<std::string> programa;
};

/// A tray that records what it was handed and shows nothing. A test sends
/// the icon's clicks and menu choices by emitting the signals itself.
class BandejaDoble : public Bandeja {
  public:
    bool Mostrar(const QIcon& nuevo, const std::string& nuevoConsejo) override;
    void Quitar() override;
    bool Visible() const override { return visible_; }
    bool HayArea() const override { return hayArea; }
    void PonerOpciones(const std::vector<Opcion>& nuevas) override { opciones = nuevas; }
    /// Forgets the icon, as a tray that restarted.
    void Reiniciar();

    /// False: no notification area yet, every Mostrar is refused and HayArea
    /// says so.
    bool hayArea = true;
    /// Each call as a line: "Mostrar <tool-tip>", "Mostrar rechazado", "Quitar".
    std::vector<std::string> llamadas;
    /// What is shown now, while Visible().
    QIcon icono;
    std::string consejo;
    /// The menu's check items as last set.
    std::vector<Opcion> opciones;

  private:
    bool visible_ = false;
};

/// The system's time-zone database, with the computer's own zone as the test
/// sets it (none at first) and, on request, no database at all.
class ZonasDoble : public ZonasHorarias {
  public:
    std::shared_ptr<const ZonaHoraria> Abrir(std::string_view nombre) const override {
        return sinBase ? nullptr : real_.Abrir(nombre);
    }
    std::string DelSistema() const override { return sistema; }
    bool MismoPais(std::string_view a, std::string_view b) const override {
        return !sinBase && real_.MismoPais(a, b);
    }
    /// The computer's zone ("Europe/Madrid"); empty for none.
    std::string sistema;
    /// True: the machine has no time-zone database.
    bool sinBase = false;

  private:
    ZonasDelSistema real_;
};

}  // namespace selvora
