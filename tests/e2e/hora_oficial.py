"""The main window of a first start in Madrid, read through AT-SPI.

  hora_oficial.py PID

Environment: VENTANA (the X window id, for the menu key), CFG (luna.cfg),
LLENA_UTC (the full moon's "d/m/yyyy Hhs Mmin" at GMT 0, from the program),
and the windows' titles as accesible.py takes them. Prints what it read; on
a difference, says it and ends with status 1.
Run it with /usr/bin/python3 (python3-pyatspi).
"""
import datetime
import os
import re
import subprocess
import sys
import time
import zoneinfo

from accesible import Falta, Vista, aplicacion, esperar, leer_ventana, PRINCIPAL

MADRID = zoneinfo.ZoneInfo("Europe/Madrid")


def en_madrid(utc):
    """ "13/1/2025 22hs 29min" at GMT 0, as the windows write it in Madrid."""
    fecha, hora, minutos = utc.split()
    d, m, a = (int(x) for x in fecha.split("/"))
    instante = datetime.datetime(a, m, d, int(hora[:-2]), int(minutos[:-3]), tzinfo=datetime.timezone.utc)
    local = instante.astimezone(MADRID)
    return f"{local.day}/{local.month}/{local.year}", f"{local.hour}hs {local.minute}min"


def fila(vista, nombre):
    """The (date, time) of the phase `nombre` in the table."""
    celdas = vista.celdas()
    for i, c in enumerate(celdas[:-2]):
        if c == nombre and re.fullmatch(r"\d+/\d+/\d+", celdas[i + 1]):
            return celdas[i + 1], celdas[i + 2]
    raise Falta(f"no row '{nombre}' in the table: {celdas}")


def caja_gmt(vista):
    caja = vista.caja("GMT")
    return caja.queryText().getText(0, -1), caja.description


def ajustes():
    with open(os.environ["CFG"], "rb") as f:
        return f.read().decode("cp1252")


def main():
    pid = int(sys.argv[1])
    app = esperar(lambda: aplicacion(pid), f"the program (pid {pid}) on the accessibility bus")
    _, vista = leer_ventana(app, PRINCIPAL)
    linea = vista.celdas()[0]
    texto, descripcion = caja_gmt(vista)
    print(f"date line: '{linea}'; GMT box: '{texto}' ({descripcion})")
    if "13 de enero del 2025" not in linea or not re.search(r"\b12:\d\d:\d\d$", linea):
        raise Falta(f"the date line is not noon of 13/1/2025 in Madrid: '{linea}'")
    if texto != "+1" or not descripcion.startswith("Hora oficial de España"):
        raise Falta(f"the GMT box shows '{texto}' ({descripcion}), not Madrid's winter clock")
    cfg = ajustes()
    if "Pais=España" not in cfg or "HoraOficial=1" not in cfg:
        raise Falta(f"the first start did not save España at its real clock: {cfg!r}")
    real = en_madrid(os.environ["LLENA_UTC"])
    leida = fila(vista, "Llena")
    print(f"full moon: {leida}, zoneinfo says {real}")
    if leida != real:
        raise Falta(f"the full moon reads {leida}; on Madrid's clock it is {real}")

    # From the keyboard alone: Shift+F10 opens the window's menu, Down goes to
    # the choice and Enter unticks it.
    subprocess.run(["xdotool", "windowactivate", "--sync", os.environ["VENTANA"]], check=False)
    for tecla in ("shift+F10", "Down", "Return"):
        subprocess.run(["xdotool", "key", tecla], check=True)
        time.sleep(0.3)
    esperar(lambda: caja_gmt(Vista(leer_ventana(app, PRINCIPAL)[0]))[0] == "+2", "the GMT box at +2")
    _, vista = leer_ventana(app, PRINCIPAL)
    fija = fila(vista, "Llena")
    print(f"with the fixed offset: full moon {fija}")
    if fija[0] != "14/1/2025":
        raise Falta(f"at the fixed +2 the full moon reads {fija}, not on 14/1/2025")
    esperar(lambda: "HoraOficial=0" in ajustes(), "HoraOficial=0 in luna.cfg")


if __name__ == "__main__":
    try:
        main()
    except Falta as e:
        print(e)
        sys.exit(1)
