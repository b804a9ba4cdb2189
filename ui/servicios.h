// What the windows get from outside: the platform services, the clock and the
// program folder. The program hands in the real ones; a test hands in doubles.
#pragma once

#include <string>
#include <vector>

#include "services/lugares/ciudades.h"
#include "services/settings/ajustes.h"
#include "services/timezones/zonas.h"

namespace selvora {

class Bandeja;
class InicioSesion;
class Notificaciones;
class Reloj;
class Sonidos;

/// The OK-only message box.
class Mensajes {
  public:
    virtual ~Mensajes() = default;
    virtual void Mostrar(const std::string& titulo, const std::string& texto) = 0;
};

/// Starts another program without waiting for it.
class Lanzador {
  public:
    virtual ~Lanzador() = default;
    /// Starts `programa` with `argumentos`, each handed over as it is, with no
    /// shell between; false when the program could not be started.
    virtual bool Iniciar(const std::string& programa, const std::vector<std::string>& argumentos) = 0;
    /// The full path of `programa` found on PATH, or the empty text.
    virtual std::string BuscarEnRuta(const std::string& programa) const = 0;
    /// The session's desktops as XDG_CURRENT_DESKTOP names them ("ubuntu:GNOME"), or the empty text.
    virtual std::string Escritorio() const = 0;
};

struct Servicios {
    Sonidos& sonidos;
    InicioSesion& inicio;            ///< start at login
    Bandeja& bandeja;                ///< the program's icon in the notification area
    Notificaciones& notificaciones;  ///< the desktop's notifications
    const Reloj& reloj;
    const ZonasHorarias& zonas;       ///< the system's time-zone database
    const ListaDeCiudades& ciudades;  ///< the desktop's list of cities
    Mensajes& mensajes;
    Lanzador& lanzador;
    std::string carpeta;  ///< the program folder, with its trailing "/"
    Ajustes ajustes;      ///< "luna.cfg"
};

}  // namespace selvora
