"""The main window as a screen reader reads it in one language, next to the
Spanish one.

  idiomas.py PID ESPANOL.json [IGUALES]

Reads the names of every showing object of the program's main window
(titled TITULO_PRINCIPAL) on the accessibility bus. With ESPANOL.json
absent, writes them there (the Spanish reading). Otherwise compares: the
window must read as many objects, in the same roles, and no object with a
letter in its name may read as in Spanish, but for the names in IGUALES
("|" between them: names and words the language shares with Spanish).
Prints both readings side by side; status 1 on any difference.
Run it with /usr/bin/python3 (python3-pyatspi).
"""
import json
import os
import sys

import pyatspi

from accesible import Falta, Vista, aplicacion, ejecutar, esperar, ventana

PRINCIPAL = os.environ["TITULO_PRINCIPAL"]


def lectura(pid):
    app = esperar(lambda: aplicacion(pid), f"the program (pid {pid}) on the accessibility bus", 30)
    v = esperar(lambda: ventana(app, PRINCIPAL), f"the window '{PRINCIPAL}' on the accessibility bus")
    return [(o.getRoleName(), o.name) for o in Vista(v).mostrados
            if o.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL)]


def main():
    pid, ruta = int(sys.argv[1]), sys.argv[2]
    iguales = set(sys.argv[3].split("|")) if len(sys.argv) > 3 else set()
    leida = lectura(pid)
    if not os.path.exists(ruta):
        json.dump(leida, open(ruta, "w", encoding="utf-8"), ensure_ascii=False)
        print(f"Spanish: {len(leida)} objects")
        return
    espanola = [tuple(o) for o in json.load(open(ruta, encoding="utf-8"))]
    for (rol, nombre), (_, original) in zip(leida, espanola):
        print(f"  {rol:12} {original!r:50} {nombre!r}")
    if [r for r, _ in leida] != [r for r, _ in espanola]:
        raise Falta(f"the window reads {[r for r, _ in leida]}, not the Spanish {[r for r, _ in espanola]}")
    restos = [nombre for (_, nombre), (_, original) in zip(leida, espanola)
              if nombre == original and any(c.isalpha() for c in nombre) and nombre not in iguales]
    if restos:
        raise Falta(f"left in Spanish: {restos}")


if __name__ == "__main__":
    ejecutar(main)
