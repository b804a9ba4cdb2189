"""A StatusNotifierItem watcher with a host registered, for the end-to-end
tests, and the few calls the tests make on the items it holds.

  sni_vigia.py vigilar           serves org.kde.StatusNotifierWatcher; prints
                                 "listo" once it owns the name, then
                                 "registrado ITEM" and "retirado ITEM"
  sni_vigia.py elementos         the registered items, one a line
  sni_vigia.py describir ITEM    Id, Title, the tool-tip's title, the sizes of
                                 the icon pixmaps, the context menu's entries
                                 and those of them greyed
  sni_vigia.py activar ITEM      Activate(0, 0), a left click on the icon
  sni_vigia.py menu ITEM LABEL   a click on the context menu entry LABEL

An ITEM is "service/path", as the watcher of a Plasma desktop lists it.
Run it with /usr/bin/python3 (python3-dbus, python3-gi).
"""
import os
import sys

import dbus

VIGIA = "org.kde.StatusNotifierWatcher"
RUTA_VIGIA = "/StatusNotifierWatcher"
ELEMENTO = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPIEDADES = "org.freedesktop.DBus.Properties"

# Served by hand: the one dbus-python makes lists no properties, and Qt reads
# IsStatusNotifierHostRegistered only when the introspection declares it.
INTROSPECCION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>"""


def vigilar():
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()

    class Vigia(dbus.service.Object):
        def __init__(self):
            super().__init__(bus, RUTA_VIGIA)
            self.elementos = []  # "service/path", in order of registration
            self.vigilados = {}  # service -> its NameOwnerChanged match

        @dbus.service.method(VIGIA, in_signature="s", sender_keyword="remitente")
        def RegisterStatusNotifierItem(self, servicio, remitente=None):
            ruta = "/StatusNotifierItem"
            if servicio.startswith("/"):
                servicio, ruta = remitente, servicio
            elemento = servicio + ruta
            if elemento in self.elementos:
                return
            self.elementos.append(elemento)
            if servicio not in self.vigilados:
                self.vigilados[servicio] = bus.watch_name_owner(
                    servicio, lambda dueno, s=servicio: dueno or self.retirar(s))
            print("registrado", elemento, flush=True)
            self.StatusNotifierItemRegistered(elemento)

        def retirar(self, servicio):
            self.vigilados.pop(servicio).cancel()
            for elemento in [e for e in self.elementos if e.startswith(servicio + "/")]:
                self.elementos.remove(elemento)
                print("retirado", elemento, flush=True)
                self.StatusNotifierItemUnregistered(elemento)

        @dbus.service.method(VIGIA, in_signature="s")
        def RegisterStatusNotifierHost(self, servicio):
            self.StatusNotifierHostRegistered()

        @dbus.service.signal(VIGIA, signature="s")
        def StatusNotifierItemRegistered(self, elemento):
            pass

        @dbus.service.signal(VIGIA, signature="s")
        def StatusNotifierItemUnregistered(self, elemento):
            pass

        @dbus.service.signal(VIGIA, signature="")
        def StatusNotifierHostRegistered(self):
            pass

        def propiedades(self):
            return {
                "RegisteredStatusNotifierItems": dbus.Array(self.elementos, signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0),
            }

        @dbus.service.method(PROPIEDADES, in_signature="ss", out_signature="v")
        def Get(self, interfaz, nombre):
            return self.propiedades()[nombre]

        @dbus.service.method(PROPIEDADES, in_signature="s", out_signature="a{sv}")
        def GetAll(self, interfaz):
            return self.propiedades()

        @dbus.service.method("org.freedesktop.DBus.Introspectable", out_signature="s")
        def Introspect(self):
            return INTROSPECCION

    vigia = Vigia()
    # The host: a tray that shows the items, as a panel registers itself.
    anfitrion = dbus.service.BusName(f"org.kde.StatusNotifierHost-{os.getpid()}", bus)
    nombre = dbus.service.BusName(VIGIA, bus, do_not_queue=True)
    vigia.StatusNotifierHostRegistered()
    print("listo", flush=True)
    try:
        GLib.MainLoop().run()
    finally:
        del anfitrion, nombre


def objeto(bus, elemento):
    servicio, _, ruta = elemento.partition("/")
    return bus.get_object(servicio, "/" + ruta, introspect=False)


def entradas_menu(bus, servicio, ruta):
    """(id, label, enabled) of the menu's entries, depth first, mnemonics removed."""
    menu = dbus.Interface(bus.get_object(servicio, ruta, introspect=False), MENU)
    _, raiz = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
    entradas = []

    def recorrer(nodo):
        ident, props, hijos = nodo
        if ident != 0 and props.get("type", "standard") != "separator" and props.get("visible", True):
            entradas.append((int(ident), str(props.get("label", "")).replace("_", ""),
                             bool(props.get("enabled", True))))
        for hijo in hijos:
            recorrer(hijo)

    recorrer(raiz)
    return menu, entradas


def describir(bus, elemento):
    props = objeto(bus, elemento).GetAll(ELEMENTO, dbus_interface=PROPIEDADES)
    print("Id=" + str(props.get("Id", "")))
    print("Title=" + str(props.get("Title", "")))
    tip = props.get("ToolTip")
    print("ToolTip=" + (str(tip[2]) if tip else ""))
    # One size per square pixmap whose ARGB32 data is whole and not blank.
    tamanos = []
    for ancho, alto, datos in props.get("IconPixmap", []):
        bien = ancho == alto and len(datos) == ancho * alto * 4 and any(datos[0::4])
        tamanos.append(str(ancho) if bien else f"{ancho}x{alto}-{len(datos)}-bytes")
    print("IconPixmap=" + " ".join(sorted(tamanos, key=lambda t: int(t.split("x")[0]))))
    servicio = elemento.partition("/")[0]
    _, entradas = entradas_menu(bus, servicio, str(props.get("Menu", "/NO_DBUSMENU")))
    print("Menu=" + "|".join(label for _, label, _ in entradas))
    print("MenuInactivas=" + "|".join(label for _, label, activa in entradas if not activa))


def pulsar_menu(bus, elemento, label):
    props = objeto(bus, elemento).GetAll(ELEMENTO, dbus_interface=PROPIEDADES)
    menu, entradas = entradas_menu(bus, elemento.partition("/")[0], str(props["Menu"]))
    ident = next((i for i, texto, _ in entradas if texto == label), None)
    if ident is None:
        sys.exit(f"no menu entry {label!r} among {[t for _, t, _ in entradas]}")
    menu.Event(ident, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))


def main():
    orden = sys.argv[1]
    if orden == "vigilar":
        return vigilar()
    bus = dbus.SessionBus()
    if orden == "elementos":
        vigia = bus.get_object(VIGIA, RUTA_VIGIA, introspect=False)
        for elemento in vigia.Get(VIGIA, "RegisteredStatusNotifierItems", dbus_interface=PROPIEDADES):
            print(elemento)
    elif orden == "describir":
        describir(bus, sys.argv[2])
    elif orden == "activar":
        objeto(bus, sys.argv[2]).Activate(0, 0, dbus_interface=ELEMENTO)
    elif orden == "menu":
        pulsar_menu(bus, sys.argv[2], sys.argv[3])
    else:
        sys.exit(f"unknown command {orden}")


if __name__ == "__main__":
    main()
