"""A location service for the end-to-end tests: org.freedesktop.GeoClue2 on
a private system bus (DBUS_SYSTEM_BUS_ADDRESS), as the program asks it.

  geoclue_servidor.py da LAT LON REGISTRO   gives LAT LON once the client starts
  geoclue_servidor.py niega REGISTRO        refuses the client (AccessDenied)
  geoclue_servidor.py calla REGISTRO        starts the client and never answers

Prints "listo" once it owns the name; appends to REGISTRO one line for each
call: "GetClient", "Set DesktopId org.selvora.Selvora", "Start", "Stop".
Run it with /usr/bin/python3 (python3-dbus, python3-gi).
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NOMBRE = "org.freedesktop.GeoClue2"
CLIENTE = "org.freedesktop.GeoClue2.Client"
PROPIEDADES = "org.freedesktop.DBus.Properties"

modo = sys.argv[1]
latitud, longitud = (float(sys.argv[2]), float(sys.argv[3])) if modo == "da" else (0.0, 0.0)
REGISTRO = sys.argv[-1]


def anotar(linea):
    with open(REGISTRO, "a", encoding="utf-8") as f:
        f.write(linea + "\n")


class Ubicacion(dbus.service.Object):
    @dbus.service.method(PROPIEDADES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interfaz):
        return {"Latitude": dbus.Double(latitud), "Longitude": dbus.Double(longitud),
                "Accuracy": dbus.Double(5000.0), "Description": dbus.String("")}


class Cliente(dbus.service.Object):
    def __init__(self, bus, ruta):
        super().__init__(bus, ruta)
        self.bus = bus

    @dbus.service.method(PROPIEDADES, in_signature="ssv", out_signature="")
    def Set(self, interfaz, nombre, valor):
        anotar(f"Set {nombre} {valor}")

    @dbus.service.method(CLIENTE, in_signature="", out_signature="")
    def Start(self):
        anotar("Start")
        if modo == "da":
            Ubicacion(self.bus, "/org/freedesktop/GeoClue2/Location/1")
            GLib.timeout_add(200, lambda: self.LocationUpdated("/", "/org/freedesktop/GeoClue2/Location/1") and False)

    @dbus.service.method(CLIENTE, in_signature="", out_signature="")
    def Stop(self):
        anotar("Stop")

    @dbus.service.signal(CLIENTE, signature="oo")
    def LocationUpdated(self, anterior, nueva):
        pass


class Gestor(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/GeoClue2/Manager")
        self.bus = bus

    @dbus.service.method("org.freedesktop.GeoClue2.Manager", in_signature="", out_signature="o")
    def GetClient(self):
        anotar("GetClient")
        if modo == "niega":
            raise dbus.exceptions.DBusException("the user said no", name="org.freedesktop.DBus.Error.AccessDenied")
        Cliente(self.bus, "/org/freedesktop/GeoClue2/Client/1")
        return "/org/freedesktop/GeoClue2/Client/1"


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    nombre = dbus.service.BusName(NOMBRE, bus)
    Gestor(bus)
    print("listo", flush=True)
    GLib.MainLoop().run()
    del nombre


if __name__ == "__main__":
    main()
