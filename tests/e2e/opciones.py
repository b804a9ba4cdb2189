"""The check items of the program's two menus, read and used as a screen
reader and a keyboard user do.

  opciones.py PID ventana WINDOW_ID   the main window's menu, by keyboard and AT-SPI
  opciones.py PID bandeja +X+Y        the tray icon's menu, the icon at +X+Y

Environment: CFG (luna.cfg), OPCIONES (the items' captions, "|" between
them), MOSTRAR, LUNA_HOY and SALIR (the tray menu's own entries), and the
windows' titles as accesible.py takes them. "La Luna hoy" is opened from the
main window's Moon picture by its press action, and from the tray menu. A pop-up menu is not among the
application's children on the accessibility bus: it is found, as a screen
reader finds it, by the event of its showing.
Run it with /usr/bin/python3 (python3-pyatspi).
"""
import os
import subprocess
import sys
import time

import pyatspi

from accesible import Falta, acciones, aplicacion, ejecutar, esperar, Oyente, recorrer, ventana

OPCIONES = os.environ["OPCIONES"].split("|")
CLAVES = ["HoraOficial", "AlLlegar", "DiaAntes"]


def xdotool(*argumentos):
    subprocess.run(["xdotool", *argumentos], check=True)


def ajuste(clave):
    for linea in open(os.environ["CFG"], encoding="cp1252").read().splitlines():
        if linea.startswith(clave + "="):
            return linea.split("=", 1)[1]
    return None


# The program sends an event only once it has heard, over the bus, that
# someone listens for it: the listener is registered before the program is
# looked for, long before the first key.
MOSTRADOS = None


def menu_al(pid, hacer, que, intentos=3):
    """The pop-up menu of `pid` that shows when hacer() runs. On a busy
    machine a showing can still go unheard: the menu is closed with Escape
    and opened again; each try is printed."""
    for intento in range(1, intentos + 1):
        MOSTRADOS.olvidar()
        hacer()
        try:
            evento = MOSTRADOS.esperar(lambda e: e.source.get_process_id() == pid and e.detail1 == 1
                                    and e.source.get_role() == pyatspi.ROLE_POPUP_MENU, que)
            return evento.source
        except Falta as falta:
            if intento == intentos:
                raise
            print(f"try {intento}: {falta}; Escape and again")
            xdotool("key", "Escape")
            time.sleep(0.5)


def items(menu):
    """The menu's items: (name, role, checked)."""
    filas = []
    for i in range(menu.get_child_count()):
        item = menu.get_child_at_index(i)
        if item.get_index_in_parent() != i:
            raise Falta(f"item {i} '{item.get_name()}' says it is at {item.get_index_in_parent()}")
        filas.append((item.get_name(), item.get_role_name(),
                      item.get_state_set().contains(pyatspi.STATE_CHECKED)))
    return filas


def comprobar_casillas(filas, marcadas, donde):
    casillas = [f for f in filas if f[0] in OPCIONES]
    esperadas = [(o, "check box", m) for o, m in zip(OPCIONES, marcadas)]
    print(f"{donde}: {filas}")
    if casillas != esperadas:
        raise Falta(f"{donde}: the check items read {casillas}, not {esperadas}")


def pulsar(menu, nombre):
    """Toggles the item `nombre` through its accessible action."""
    for i in range(menu.get_child_count()):
        item = menu.get_child_at_index(i)
        if item.get_name() == nombre:
            accion = item.queryAction()
            if accion.getName(0) != "Toggle":
                raise Falta(f"'{nombre}' offers '{accion.getName(0)}', not Toggle")
            accion.doAction(0)
            return
    raise Falta(f"no item '{nombre}'")


def luna_hoy(pid, abrir, como):
    """Opens "La Luna hoy" with abrir() and reads it as a screen reader
    does: a frame with the day's rise, transit and set and the place's
    combo box; Escape closes it."""
    titulo = os.environ["LUNA_HOY"]
    abrir()
    app = aplicacion(pid)
    v = esperar(lambda: ventana(app, titulo), f"the window '{titulo}' after {como}")
    textos = [o.name for o in recorrer(v) if o.getRole() == pyatspi.ROLE_LABEL]
    sucesos = [t for t in textos if t.startswith(("Sale", "Hoy no sale", "Culmina", "Hoy no culmina",
                                                  "Se pone", "Hoy no se pone"))]
    # The place's box, read after its label, holds the place the window names.
    todos = list(recorrer(v))
    lugar = [o for i, o in enumerate(todos) if o.getRole() == pyatspi.ROLE_COMBO_BOX and i > 0
             and todos[i - 1].name == "Lugar:" and textos[0].endswith(" en " + o.name)]
    print(f"'{titulo}' after {como}: {sucesos}; the place box: {[o.name for o in lugar]}")
    if len(sucesos) != 3 or len(lugar) != 1:
        raise Falta(f"'{titulo}' reads {textos}")
    xdotool("key", "Escape")
    esperar(lambda: ventana(aplicacion(pid), titulo) is None, f"Escape to close '{titulo}'")


def imagen_de_la_luna(pid):
    """The main window's Moon picture that is showing, with its press action."""
    app = aplicacion(pid)
    for o in recorrer(app):
        if o.getRole() == pyatspi.ROLE_IMAGE and o.getState().contains(pyatspi.STATE_SHOWING):
            if "Press" in acciones(o):
                return o
    raise Falta("no Moon picture with a Press action")


def en_la_ventana(pid, ventana):
    """Shift+F10 opens the menu; the arrows and Enter tick; Toggle unticks."""
    xdotool("windowactivate", "--sync", ventana)
    menu = menu_al(pid, lambda: xdotool("key", "shift+F10"), "the main window's menu to show")
    comprobar_casillas(items(menu), [False, False, True], "the main window's menu")
    for tecla in ("Down", "Down", "Return"):
        xdotool("key", tecla)
        time.sleep(0.2)
    esperar(lambda: ajuste("AlLlegar") == "1", "AlLlegar=1 in luna.cfg after Down, Down, Enter")

    menu = menu_al(pid, lambda: xdotool("key", "shift+F10"), "the main window's menu to show again")
    comprobar_casillas(items(menu), [False, True, True], "the main window's menu again")
    pulsar(menu, OPCIONES[2])
    esperar(lambda: ajuste("DiaAntes") == "0", "DiaAntes=0 in luna.cfg after its Toggle")
    xdotool("key", "Escape")

    imagen = imagen_de_la_luna(pid)
    luna_hoy(pid, lambda: imagen.queryAction().doAction(acciones(imagen).index("Press")),
             "the Moon picture's press action")


def en_la_bandeja(pid, posicion):
    """A right click on the icon opens the menu; Toggle unticks."""
    x, y = (int(n) for n in posicion.split("+")[1:3])
    xdotool("mousemove", str(x + 12), str(y + 12))
    menu = menu_al(pid, lambda: xdotool("click", "3"), "the tray icon's menu to show")
    filas = items(menu)
    nombres = [f[0] for f in filas if f[1] != "separator"]
    if nombres[1:] != [os.environ["MOSTRAR"], os.environ["LUNA_HOY"], *OPCIONES, os.environ["SALIR"]]:
        raise Falta(f"the tray menu holds {nombres}")
    comprobar_casillas(filas, [False, True, False], "the tray icon's menu")
    pulsar(menu, OPCIONES[1])
    esperar(lambda: ajuste("AlLlegar") == "0", "AlLlegar=0 in luna.cfg after its Toggle in the tray menu")
    xdotool("key", "Escape")

    def elegir_luna_hoy():
        menu = menu_al(pid, lambda: xdotool("click", "3"), "the tray icon's menu to show again")
        for i in range(menu.get_child_count()):
            item = menu.get_child_at_index(i)
            if item.get_name() == os.environ["LUNA_HOY"]:
                item.queryAction().doAction(0)
                return
        raise Falta(f"no item '{os.environ['LUNA_HOY']}' in the tray menu")
    luna_hoy(pid, elegir_luna_hoy, "its item in the tray menu")


def main():
    global MOSTRADOS
    pid, donde, valor = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    MOSTRADOS = Oyente("object:state-changed:showing")
    esperar(lambda: aplicacion(pid), f"the program (pid {pid}) on the accessibility bus", 30)
    (en_la_ventana if donde == "ventana" else en_la_bandeja)(pid, valor)


if __name__ == "__main__":
    ejecutar(main)
