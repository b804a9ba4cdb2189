#!/usr/bin/python3
"""True illuminated fraction of the Moon's disc, 1900 to 2100.

Writes one CSV row per instant:

    tipo        0 an instant of the regular grid, 1 a new moon, 3 a full moon
    jd_ut       the instant as a Julian day in Universal Time, 6 decimals
    jd_tt       the same instant as a Julian Ephemeris Day (Terrestrial Time,
                TT = UT + the library's delta T), 6 decimals
    fraccion    the illuminated fraction of the disc seen from the Earth's
                centre, 0 to 1, 8 decimals: (1 + cos i) / 2, the phase angle i
                computed here from the library's apparent places and
                distances of the Sun and the Moon (Meeus, "Astronomical
                Algorithms", chapter 48)
    fase_ephem  the library's own lit fraction, Moon.phase / 100, 7 decimals
    elongacion  the Moon's geocentric elongation from the Sun in degrees,
                positive east of the Sun (waxing), negative west (waning),
                4 decimals

The instants:

  * a regular grid from 1900-01-01 0h UT every 9.1373 days, about 8000 of
    them: the step is no whole number of days nor of lunations, so the hour of
    the day and the age of the Moon both sweep their whole range. Most of them
    lie away from new and full moon, where an error in the elongation moves
    the fraction most (by half the sine of the phase angle, per radian);
  * every third new moon and every third full moon, at the instant PyEphem
    finds for it. There the fraction hardly depends on the elongation and
    almost only on the Moon's latitude, so these rows check what the grid
    checks least: the latitude, and a fraction that stays near 0 or near 1.

The places come from PyEphem (Debian's python3-ephem, the libastro library):
Moon and Sun computed for the instant, their apparent right ascension and
declination of date turned into ecliptic coordinates of date, their distances
from the Earth. The fraction is computed from them rather than taken from the
library's figures because of those only Moon.phase agrees with the geometry:
it stays within a few hundredths of a percentage point of the column fraccion
(the script stops if it strays by more than 0.03 point), while
Moon.moon_phase differs from it by up to 0.4 point over a lunation.

libastro computes the bodies in TT internally, converting with its own delta T
(ephem.delta_t(date), in seconds, TT minus UT); jd_tt is the instant on the
dynamical time scale the positions were computed for. The program's
calculation reads TT for the positions, so jd_tt is the column to hold it
against; jd_ut carries the library's delta T model (extrapolated past its
table, so less certain toward 2100).

The output is committed as tests/calc/datos/iluminacion_1900_2100.csv and read
by the calc tests, which do not need PyEphem. To regenerate it:

    apt-get install --no-install-recommends python3-ephem
    /usr/bin/python3 tools/iluminacion_verdadera.py > tests/calc/datos/iluminacion_1900_2100.csv

It takes under a minute. A rerun with the same library version gives the same
rows; only the date in the header changes.
"""

import datetime
import math
import sys

import ephem

from procedencia import version_paquete

DESDE = ephem.Date("1900/1/1")
HASTA = ephem.Date("2101/1/1")
PASO = 9.1373  # days
CADA_CUANTAS = 3  # lunations between the new and full moons kept
# Moon.phase and the fraction computed here from the same places agree within
# about 0.015 percentage point; beyond 0.03 they would not be one quantity.
TOLERANCIA = 3e-4
UA_KM = 149597870.7


def instantes():
    """Every instant as (ephem.Date in UT, tipo), in time order."""
    todos = []
    d = DESDE
    while d < HASTA:
        todos.append((d, 0))
        d = ephem.Date(d + PASO)
    for tipo, siguiente in ((1, ephem.next_new_moon), (3, ephem.next_full_moon)):
        d = siguiente(DESDE)
        n = 0
        while d < HASTA:
            if n % CADA_CUANTAS == 0:
                todos.append((d, tipo))
            n += 1
            d = siguiente(ephem.Date(d + 1))
    todos.sort()
    return todos


def fraccion_geometrica(luna, sol, d):
    """(1 + cos i) / 2 from the apparent ecliptic positions and distances."""
    el = ephem.Ecliptic(ephem.Equatorial(luna.ra, luna.dec, epoch=d), epoch=d)
    es = ephem.Ecliptic(ephem.Equatorial(sol.ra, sol.dec, epoch=d), epoch=d)
    psi = math.acos(math.cos(el.lat) * math.cos(el.lon - es.lon))
    r = sol.earth_distance * UA_KM
    delta = luna.earth_distance * UA_KM
    i = math.atan2(r * math.sin(psi), delta - r * math.cos(psi))
    return (1 + math.cos(i)) / 2


def main():
    filas = []
    for d, tipo in instantes():
        luna = ephem.Moon(d)
        sol = ephem.Sun(d)
        fraccion = fraccion_geometrica(luna, sol, d)
        fase = luna.phase / 100
        if abs(fraccion - fase) > TOLERANCIA:
            sys.exit("Moon.phase %.7f and the geometric fraction %.7f disagree at %s" %
                     (fase, fraccion, d))
        ut = ephem.julian_date(d)
        tt = ut + ephem.delta_t(d) / 86400.0
        filas.append((tipo, ut, tt, fraccion, fase, math.degrees(luna.elong)))

    salida = sys.stdout
    salida.write("# Illuminated fraction of the Moon from 1900-01-01 0h UT to 2101-01-01 0h UT, geocentric.\n")
    salida.write("# Generated by tools/iluminacion_verdadera.py with PyEphem %s (%s) on %s.\n" %
                 (ephem.__version__, version_paquete("python3-ephem"), datetime.date.today().isoformat()))
    salida.write("# tipo: 0 regular grid every %.4f days, 1 new moon, 3 full moon (every %s lunation).\n" %
                 (PASO, "third" if CADA_CUANTAS == 3 else "%dth" % CADA_CUANTAS))
    salida.write("# jd_ut: Julian day, Universal Time. jd_tt: Julian Ephemeris Day, Terrestrial Time\n")
    salida.write("# (jd_ut plus the library's delta T). Both in days, to 6 decimals (0.09 s).\n")
    salida.write("# fraccion: lit fraction of the disc, 0 to 1, (1 + cos i) / 2 with the phase angle i from the\n")
    salida.write("# library's apparent places and distances of the Sun and the Moon. fase_ephem: Moon.phase / 100.\n")
    salida.write("# elongacion: Moon.elong in degrees, positive east of the Sun (waxing).\n")
    salida.write("# rows: %d\n" % len(filas))
    salida.write("tipo,jd_ut,jd_tt,fraccion,fase_ephem,elongacion\n")
    for tipo, ut, tt, fraccion, fase, elongacion in filas:
        salida.write("%d,%.6f,%.6f,%.8f,%.7f,%.4f\n" % (tipo, ut, tt, fraccion, fase, elongacion))


if __name__ == "__main__":
    main()
