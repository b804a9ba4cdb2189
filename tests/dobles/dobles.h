// Test doubles of the platform services and the windows' own (message box,
// program starter, notifications), for the windows' tests and benchmarks:
// they record what was asked of them and keep no state outside the process.
#pragma once

#include "platform/bandeja.h"
#include "platform/notificaciones.h"
#include "services/autostart/inicio_sesion.h"
#include "services/sound/sonidos.h"
#include "services/timezones/zonas_qt.h"
#include "tests/dobles/puros.h"
#include "ui/servicios.h"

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

/// The OK-only message box: each message as "title: text".
class MensajesDoble : public Mensajes {
  public:
    void Mostrar(const std::string& titulo, const std::string& texto) override {
        mostrados.push_back(titulo + ": " + texto);
    }
    std::vector<std::string> mostrados;
};

/// Starts nothing: records each start asked for, and finds on PATH what the
/// test lists.
class LanzadorDoble : public Lanzador {
  public:
    bool Iniciar(const std::string& programa, const std::vector<std::string>& argumentos) override {
        std::string orden = programa;
        for (const std::string& a : argumentos) orden += " [" + a + "]";
        iniciados.push_back(orden);
        return arrancan;
    }
    std::string BuscarEnRuta(const std::string& programa) const override {
        for (const std::string& p : enRuta)
            if (p == programa) return "/usr/bin/" + p;
        return {};
    }
    std::string Escritorio() const override { return escritorio; }
    std::vector<std::string> enRuta;
    /// Each start as the program's path and its arguments, each in brackets.
    std::vector<std::string> iniciados;
    bool arrancan = true;
    std::string escritorio;
};

/// The desktop's notifications: each one shown, as its summary, its body and
/// the side of its picture.
class NotificacionesDoble : public Notificaciones {
  public:
    struct Mostrada {
        std::string titulo, texto;
        QSize lado;
        bool operator==(const Mostrada&) const = default;
    };
    void Mostrar(const std::string& titulo, const std::string& texto, const QImage& imagen) override {
        mostradas.push_back({titulo, texto, imagen.size()});
        imagenes.push_back(imagen);
    }
    std::vector<Mostrada> mostradas;
    std::vector<QImage> imagenes;
};

}  // namespace selvora
