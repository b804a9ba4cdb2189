#include "ventana_x11.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace selvora {

namespace {

xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre) {
    const auto cookie = xcb_intern_atom(conexion, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre);
    xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(conexion, cookie, nullptr);
    const xcb_atom_t atomo = respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(respuesta);
    return atomo;
}

}  // namespace

void SinBotonEnBarra(QWidget* ventana, bool sinBoton) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* conexion = x11->connection();
    ventana->winId();  // the native window must exist
    const xcb_window_t id = static_cast<xcb_window_t>(ventana->windowHandle()->winId());
    const xcb_atom_t estado = Atomo(conexion, "_NET_WM_STATE");
    const xcb_atom_t saltar = Atomo(conexion, "_NET_WM_STATE_SKIP_TASKBAR");
    if (estado == XCB_ATOM_NONE || saltar == XCB_ATOM_NONE) return;

    if (!ventana->windowHandle()->isVisible()) {
        // Unmapped: the window manager reads the property when it maps the window.
        if (sinBoton)
            xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, id, estado, XCB_ATOM_ATOM, 32, 1, &saltar);
        else
            xcb_delete_property(conexion, id, estado);
    } else {
        // Mapped: a _NET_WM_STATE client message to the root window.
        xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(conexion)).data;
        xcb_client_message_event_t mensaje{};
        mensaje.response_type = XCB_CLIENT_MESSAGE;
        mensaje.format = 32;
        mensaje.window = id;
        mensaje.type = estado;
        mensaje.data.data32[0] = sinBoton ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
        mensaje.data.data32[1] = saltar;
        mensaje.data.data32[3] = 1;  // from a normal application
        xcb_send_event(conexion, 0, pantalla->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&mensaje));
    }
    xcb_flush(conexion);
}

namespace {

// The window named by `ventana`'s _NET_SUPPORTING_WM_CHECK, or none.
xcb_window_t Comprobante(xcb_connection_t* conexion, xcb_window_t ventana, xcb_atom_t atomo) {
    xcb_get_property_reply_t* respuesta = xcb_get_property_reply(
        conexion, xcb_get_property(conexion, 0, ventana, atomo, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t nombrada = XCB_NONE;
    if (respuesta && xcb_get_property_value_length(respuesta) == sizeof(xcb_window_t))
        nombrada = *static_cast<const xcb_window_t*>(xcb_get_property_value(respuesta));
    free(respuesta);
    return nombrada;
}

}  // namespace

bool HayGestorDeVentanas() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return true;
    xcb_connection_t* conexion = x11->connection();
    const xcb_atom_t atomo = Atomo(conexion, "_NET_SUPPORTING_WM_CHECK");
    if (atomo == XCB_ATOM_NONE) return false;
    // A window manager that ended leaves the root's property behind, naming
    // a window that is gone: the named window must name itself.
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(conexion)).data->root;
    const xcb_window_t nombrada = Comprobante(conexion, raiz, atomo);
    return nombrada != XCB_NONE && Comprobante(conexion, nombrada, atomo) == nombrada;
}

bool WaylandNativo() {
    return QGuiApplication::platformName().startsWith("wayland");
}

}  // namespace selvora
