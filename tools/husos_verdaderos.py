#!/usr/bin/python3
"""Local date and time of the program's phases at real clocks, by zoneinfo.

For each case below (a time zone of the system's database and a stretch of
years across summer-time changes, or across the day a country stopped
changing its clocks), writes one CSV row per principal phase:

    zona        the zone's name in the database
    fase        1 new moon, 2 first quarter, 3 full moon, 4 last quarter
    utc         the phase's instant as the program shows it, in universal
                time, to the minute (YYYY-MM-DDTHH:MMZ)
    segundos    the zone's offset from universal time at that instant, in
                seconds east of Greenwich
    fecha       the local date there, as the windows write it (d/m/yyyy)
    hora        the local time there, as the windows write it ("3hs 30min")

The instants are the program's own: `vorel --calendario DESDE HASTA --gmt 0`
of the build given on the command line, so they carry the program's minute.
The offsets and local times come from Python's zoneinfo (the standard
library's reading of the same tzdata files), independently of the program's
reading of them through Qt.

The output is committed as tests/services/datos/husos_fases.csv and read by the
services tests. To regenerate it after a build:

    /usr/bin/python3 tools/husos_verdaderos.py build/bin/vorel > tests/services/datos/husos_fases.csv
"""

import datetime
import subprocess
import sys
import zoneinfo

from procedencia import version_paquete

# Each zone across the changes the test is about.
CASOS = [
    ("Europe/Madrid", "1/1/2025", "31/12/2027"),
    ("Europe/Lisbon", "1/1/2025", "31/12/2027"),
    ("America/Santiago", "1/1/2025", "31/12/2027"),
    # Mexico City kept summer time until October 2022.
    ("America/Mexico_City", "1/1/2021", "31/12/2023"),
    # Asunción changed its clocks until October 2024, then stayed at -3.
    ("America/Asuncion", "1/1/2023", "31/12/2025"),
]

FASES = {"nueva": 1, "creciente": 2, "llena": 3, "menguante": 4}


def instantes(vorel, desde, hasta):
    """(fase, instant) of every phase from desde to hasta, from the program."""
    ics = subprocess.run([vorel, "--calendario", desde, hasta, "--gmt", "0"],
                         capture_output=True, text=True, check=True).stdout
    uid = None
    for linea in ics.splitlines():
        if linea.startswith("UID:"):
            uid = linea[4:]
        elif linea.startswith("DTSTART:"):
            fase = FASES[uid.split("-")[1].split("@")[0]]
            instante = datetime.datetime.strptime(linea[8:], "%Y%m%dT%H%M%SZ")
            yield fase, instante.replace(tzinfo=datetime.timezone.utc)


def main():
    vorel = sys.argv[1] if len(sys.argv) > 1 else "build/bin/vorel"
    print("# Local dates and times of the program's phases at real clocks.")
    print("# Offsets and local times: Python " + sys.version.split()[0] + " zoneinfo, " +
          version_paquete("tzdata") + ";")
    print("# instants: the program's own (vorel --calendario --gmt 0).")
    print("# Written by tools/husos_verdaderos.py on " + datetime.date.today().isoformat() + ".")
    print("zona,fase,utc,segundos,fecha,hora")
    for zona, desde, hasta in CASOS:
        tz = zoneinfo.ZoneInfo(zona)
        for fase, instante in instantes(vorel, desde, hasta):
            local = instante.astimezone(tz)
            segundos = int(local.utcoffset().total_seconds())
            print(f"{zona},{fase},{instante:%Y-%m-%dT%H:%MZ},{segundos},"
                  f"{local.day}/{local.month}/{local.year},{local.hour}hs {local.minute}min")


if __name__ == "__main__":
    main()
