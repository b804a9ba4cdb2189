// A program folder in a temporary directory and every service as a double,
// for building the windows in a test.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/reloj.h"
#include "tests/dobles/dobles.h"
#include "ui/servicios.h"
#include "ui/ventanas.h"

namespace selvora::prueba {

/// "España" as luna.cfg keeps it, in code page 1252.
inline constexpr const char* kEspana =
    "Espa\xf1"
    "a";

inline Instante Momento(int anio, unsigned mes, unsigned dia, int h, int m, int s) {
    using namespace std::chrono;
    return local_days{year{anio} / mes / dia} + hours{h} + minutes{m} + seconds{s};
}

struct Entorno {
    QTemporaryDir carpeta;
    SonidosDoble sonidos;
    InicioSesionDoble inicio;
    BandejaDoble bandeja;
    NotificacionesDoble notificaciones;
    RelojDoble reloj{Momento(2004, 1, 1, 12, 0, 0)};
    ZonasDoble zonas;
    CiudadesDoble ciudades;
    MensajesDoble mensajes;
    LanzadorDoble lanzador;
    Servicios servicios{sonidos,
                        inicio,
                        bandeja,
                        notificaciones,
                        reloj,
                        zonas,
                        ciudades,
                        mensajes,
                        lanzador,
                        carpeta.path().toStdString() + "/",
                        selvora::Ajustes(Ruta("luna.cfg"))};
    Ventanas ventanas{servicios};

    std::string Ruta(const std::string& nombre) const { return carpeta.path().toStdString() + "/" + nombre; }

    /// Writes "luna.cfg" as a Windows-style INI file: CP1252 bytes, CRLF lines.
    void Ajustes(const std::string& bytes) const {
        std::ofstream f(Ruta("luna.cfg"), std::ios::binary);
        f << bytes;
    }
    std::string LeerAjustes() const {
        std::ifstream f(Ruta("luna.cfg"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
};

/// A mouse event delivered straight to `w`, as the window system would.
inline void Raton(QWidget* w, QEvent::Type tipo, QPoint pos, Qt::MouseButton boton,
                  Qt::MouseButtons botones) {
    QMouseEvent e(tipo, QPointF(pos), QPointF(w->mapToGlobal(pos)), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

/// Lets deferred deletions and queued calls run, as the event loop would.
inline void Procesar() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void Clic(QWidget* w) {
    const QPoint centro = w->rect().center();
    Raton(w, QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
    Raton(w, QEvent::MouseButtonRelease, centro, Qt::LeftButton, Qt::NoButton);
}

}  // namespace selvora::prueba
