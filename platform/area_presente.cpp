#include "platform/area_presente.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <string>

namespace selvora {

namespace {
constexpr const char* kObservador = "org.kde.StatusNotifierWatcher";
constexpr int kEsperaMs = 500;  // a bus that does not answer in this time has no tray for us
}  // namespace

bool HayObservadorSni() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // One call: with no watcher on the bus it comes back at once as an error.
    QDBusMessage pregunta = QDBusMessage::createMethodCall(kObservador, "/StatusNotifierWatcher",
                                                           "org.freedesktop.DBus.Properties", "Get");
    pregunta << QString(kObservador) << QString("IsStatusNotifierHostRegistered");
    const QDBusMessage respuesta = bus.call(pregunta, QDBus::Block, kEsperaMs);
    if (respuesta.type() != QDBusMessage::ReplyMessage || respuesta.arguments().isEmpty()) return false;
    return respuesta.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool HayBandejaXEmbed() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* conexion = x11->connection();
    // The default screen's number: Qt opens the display named by DISPLAY.
    int pantalla = 0;
    if (const char* display = std::getenv("DISPLAY")) {
        if (const char* punto = std::strrchr(display, '.'); punto && std::strchr(display, ':') < punto)
            pantalla = std::atoi(punto + 1);
    }
    const std::string seleccion = "_NET_SYSTEM_TRAY_S" + std::to_string(pantalla);
    const auto galleta =
        xcb_intern_atom(conexion, 1, static_cast<uint16_t>(seleccion.size()), seleccion.c_str());
    xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(conexion, galleta, nullptr);
    if (!atomo) return false;
    const xcb_atom_t a = atomo->atom;
    free(atomo);
    if (a == XCB_ATOM_NONE) return false;  // never interned: no tray ever claimed it
    xcb_get_selection_owner_reply_t* dueno =
        xcb_get_selection_owner_reply(conexion, xcb_get_selection_owner(conexion, a), nullptr);
    const bool hay = dueno && dueno->owner != XCB_NONE;
    free(dueno);
    return hay;
}

bool HayAreaDeNotificacion() {
    return HayObservadorSni() || HayBandejaXEmbed();
}

}  // namespace selvora
