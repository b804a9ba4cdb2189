"""A desktop notification server for the end-to-end tests, on a private
session bus: it records what it is asked to show, and clicks on it when the
test says so.

  notificaciones_servidor.py servir REGISTRO   serves org.freedesktop.Notifications;
                                   prints "listo" once it owns the name, then
                                   appends each Notify to REGISTRO as one JSON
                                   line; SIGUSR1 clicks the newest one shown
  notificaciones_servidor.py pulsar [FICHA]    clicks the newest one shown:
                                   ActivationToken(id, FICHA) when given, then
                                   ActionInvoked(id, "default") and, as servers
                                   do after a click, NotificationClosed(id, 2);
                                   prints the id

A line of REGISTRO holds id, app_name, replaces_id, app_icon, summary, body,
actions, hints and expire_timeout; a picture in the hints ("image-data") is
summed up as width, height, rowstride, has_alpha, bits_per_sample, channels,
len and the first 16 hex digits of its bytes' SHA-256.

From a shell, after arrancar_bus (bus_sesion.sh):
  /usr/bin/python3 notificaciones_servidor.py servir "$TRABAJO/avisos.jsonl" &
  ... the program notifies ...
  /usr/bin/python3 notificaciones_servidor.py pulsar    # or: kill -USR1 <pid>

Run it with /usr/bin/python3 (python3-dbus, python3-gi).
"""
import hashlib
import json
import signal
import sys

import dbus

SERVICIO = "org.freedesktop.Notifications"
RUTA = "/org/freedesktop/Notifications"
INTERFAZ = "org.freedesktop.Notifications"
# The test's own handle on the server, beside what a real one offers.
PRUEBA = "org.selvora.PruebaNotificaciones"
CERRADA_POR_ACCION = 2
CERRADA_POR_LLAMADA = 3


def resumir_imagen(imagen):
    ancho, alto, fila, alfa, bits, canales, datos = imagen
    datos = bytes(datos)
    return {
        "width": int(ancho), "height": int(alto), "rowstride": int(fila), "has_alpha": bool(alfa),
        "bits_per_sample": int(bits), "channels": int(canales), "len": len(datos),
        "sha256": hashlib.sha256(datos).hexdigest()[:16],
    }


def a_json(valor):
    """A D-Bus value as plain JSON: numbers, booleans, text, lists, objects."""
    if isinstance(valor, dbus.Boolean):
        return bool(valor)
    if isinstance(valor, (dbus.ByteArray, bytes)):
        return bytes(valor).hex()
    if isinstance(valor, (int, float)):
        return valor
    if isinstance(valor, str):
        return str(valor)
    if isinstance(valor, dict):
        return {str(k): a_json(v) for k, v in valor.items()}
    if isinstance(valor, (list, tuple)):
        return [a_json(v) for v in valor]
    return str(valor)


def servir(registro):
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    salida = open(registro, "a", buffering=1, encoding="utf-8")

    class Servidor(dbus.service.Object):
        def __init__(self):
            super().__init__(bus, RUTA)
            self.ultima_id = 0
            self.mostradas = []  # ids on screen, oldest first

        @dbus.service.method(INTERFAZ, out_signature="as")
        def GetCapabilities(self):
            return ["actions", "body", "icon-static", "persistence"]

        @dbus.service.method(INTERFAZ, out_signature="ssss")
        def GetServerInformation(self):
            return ("Servidor de pruebas de Selvora", "selvora", "1.0", "1.2")

        @dbus.service.method(INTERFAZ, in_signature="susssasa{sv}i", out_signature="u", byte_arrays=True)
        def Notify(self, aplicacion, reemplaza, icono, titulo, texto, acciones, pistas, caducidad):
            if reemplaza in self.mostradas:
                self.mostradas.remove(reemplaza)
                nuevo = int(reemplaza)
            else:
                self.ultima_id += 1
                nuevo = self.ultima_id
            self.mostradas.append(nuevo)
            resumen = {}
            for clave, valor in pistas.items():
                if clave in ("image-data", "image_data", "icon_data"):
                    resumen[str(clave)] = resumir_imagen(valor)
                else:
                    resumen[str(clave)] = a_json(valor)
            salida.write(json.dumps({
                "id": nuevo, "app_name": str(aplicacion), "replaces_id": int(reemplaza),
                "app_icon": str(icono), "summary": str(titulo), "body": str(texto),
                "actions": [str(a) for a in acciones], "hints": resumen,
                "expire_timeout": int(caducidad),
            }, ensure_ascii=False) + "\n")
            return nuevo

        @dbus.service.method(INTERFAZ, in_signature="u")
        def CloseNotification(self, id_):
            if id_ in self.mostradas:
                self.mostradas.remove(id_)
                self.NotificationClosed(id_, CERRADA_POR_LLAMADA)

        @dbus.service.method(PRUEBA, in_signature="s", out_signature="u")
        def Pulsar(self, ficha):
            if not self.mostradas:
                raise dbus.exceptions.DBusException("nothing shown", name=PRUEBA + ".NadaMostrado")
            id_ = self.mostradas.pop()
            if ficha:
                self.ActivationToken(id_, ficha)
            self.ActionInvoked(id_, "default")
            self.NotificationClosed(id_, CERRADA_POR_ACCION)
            return id_

        @dbus.service.signal(INTERFAZ, signature="uu")
        def NotificationClosed(self, id_, razon):
            pass

        @dbus.service.signal(INTERFAZ, signature="us")
        def ActionInvoked(self, id_, accion):
            pass

        @dbus.service.signal(INTERFAZ, signature="us")
        def ActivationToken(self, id_, ficha):
            pass

    servidor = Servidor()
    bucle = GLib.MainLoop()

    def al_pulsar():
        if servidor.mostradas:
            servidor.Pulsar("")
        return GLib.SOURCE_CONTINUE

    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, al_pulsar)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: bucle.quit() or GLib.SOURCE_REMOVE)
    # The object first, so a client that sees the name finds it answering.
    nombre = dbus.service.BusName(SERVICIO, bus, do_not_queue=True)
    print("listo", flush=True)
    bucle.run()
    del nombre


def pulsar(ficha):
    objeto = dbus.SessionBus().get_object(SERVICIO, RUTA)
    print(int(objeto.Pulsar(ficha, dbus_interface=PRUEBA)))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "servir":
        servir(sys.argv[2])
    elif len(sys.argv) in (2, 3) and sys.argv[1] == "pulsar":
        pulsar(sys.argv[2] if len(sys.argv) == 3 else "")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
