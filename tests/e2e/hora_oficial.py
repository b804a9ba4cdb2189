"""The main window of a first start in Madrid, read through AT-SPI.

  hora_oficial.py PID

Environment: VENTANA (the X window id, for the keyboard), CFG (luna.cfg),
VOREL_BIN (the program, for its own instants at GMT 0), and the windows'
titles as accesible.py takes them. Prints what it read; on a difference, says
it and ends with status 1.
Run it with /usr/bin/python3 (python3-pyatspi).
"""
import datetime
import os
import re
import subprocess
import sys
import time
import zoneinfo

from accesible import Falta, ejecutar, Vista, aplicacion, esperar, leer_ventana, PRINCIPAL

MADRID = zoneinfo.ZoneInfo("Europe/Madrid")
# The table's names of the phases, by the word the calendar file's UID carries.
NOMBRES = {"nueva": "Nueva", "creciente": "Creciente", "llena": "Llena", "menguante": "Menguante"}
MESES = ["enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
         "octubre", "noviembre", "diciembre"]


def texto_fecha(d):
    return f"{d.day}/{d.month}/{d.year}"


def vorel(*argumentos):
    return subprocess.run([os.environ["VOREL_BIN"], *argumentos], capture_output=True, text=True,
                          check=True).stdout


def en_madrid(hoy):
    """The next phase of each kind from `hoy` on Madrid's clock, as the
    table writes it: the program's instants at GMT 0, read by zoneinfo."""
    ics = vorel("--calendario", texto_fecha(hoy - datetime.timedelta(days=1)),
                texto_fecha(hoy + datetime.timedelta(days=40)), "--gmt", "0")
    filas = {}
    uid = None
    for linea in ics.splitlines():
        if linea.startswith("UID:"):
            uid = linea.split("-")[1].split("@")[0]
        elif linea.startswith("DTSTART:"):
            instante = datetime.datetime.strptime(linea[8:], "%Y%m%dT%H%M%SZ").replace(
                tzinfo=datetime.timezone.utc).astimezone(MADRID)
            if instante.date() >= hoy and NOMBRES[uid] not in filas:
                filas[NOMBRES[uid]] = (texto_fecha(instante), f"{instante.hour}hs {instante.minute}min")
    return filas


def tabla(vista):
    """The table's rows, name -> (date, time)."""
    celdas = vista.celdas()
    return {c: (celdas[i + 1], celdas[i + 2]) for i, c in enumerate(celdas[:-2])
            if c in NOMBRES.values() and re.fullmatch(r"\d+/\d+/\d+", celdas[i + 1])}


def caja_gmt(vista):
    caja = vista.caja("GMT")
    return caja.queryText().getText(0, -1), caja.description


def ajustes():
    with open(os.environ["CFG"], "rb") as f:
        return f.read().decode("cp1252")


def desfase(ahora):
    horas = int(ahora.utcoffset().total_seconds() // 3600)
    return f"{'+' if horas >= 0 else '-'}{abs(horas)}"


def main():
    pid = int(sys.argv[1])
    app = esperar(lambda: aplicacion(pid), f"the program (pid {pid}) on the accessibility bus", 30)
    _, vista = leer_ventana(app, PRINCIPAL)
    ahora = datetime.datetime.now(MADRID)
    linea = vista.celdas()[0]
    texto, descripcion = caja_gmt(vista)
    print(f"date line: '{linea}'; GMT box: '{texto}' ({descripcion})")
    if f"{ahora.day} de {MESES[ahora.month - 1]} del {ahora.year}" not in linea:
        raise Falta(f"the date line is not today in Madrid ({ahora:%d/%m/%Y}): '{linea}'")
    if texto != desfase(ahora) or not descripcion.startswith("Hora oficial de España"):
        raise Falta(f"the GMT box shows '{texto}' ({descripcion}), not Madrid's {desfase(ahora)} now")
    cfg = ajustes()
    if "Pais=España" not in cfg or "HoraOficial=1" not in cfg:
        raise Falta(f"the first start did not save España at its real clock: {cfg!r}")
    leida, real = tabla(vista), en_madrid(ahora.date())
    print(f"table: {leida}\nzoneinfo: {real}")
    if leida != real:
        raise Falta("the table is not the program's instants on Madrid's clock")

    # From the keyboard alone: Shift+F10 opens the window's menu, Down goes to
    # the choice and Enter unticks it.
    subprocess.run(["xdotool", "windowactivate", "--sync", os.environ["VENTANA"]], check=False)
    for tecla in ("shift+F10", "Down", "Return"):
        subprocess.run(["xdotool", "key", tecla], check=True)
        time.sleep(0.3)
    esperar(lambda: caja_gmt(Vista(leer_ventana(app, PRINCIPAL)[0]))[0] == "+2", "the GMT box at +2")
    _, vista = leer_ventana(app, PRINCIPAL)
    fija = {l.split("  ")[0]: tuple(l.split("  ")[1:]) for l in
            vorel("--fases", texto_fecha(ahora.date()), "--gmt", "2").splitlines()}
    print(f"with the fixed offset: {tabla(vista)}")
    if tabla(vista) != fija:
        raise Falta(f"at the fixed +2 the table is not --fases --gmt 2's: {fija}")
    esperar(lambda: "HoraOficial=0" in ajustes(), "HoraOficial=0 in luna.cfg")


if __name__ == "__main__":
    ejecutar(main)
