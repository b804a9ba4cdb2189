#!/usr/bin/python3
"""True moonrise, moonset and transit at fifteen places, 1900 to 2100.

For each place of LUGARES below and each of its windows (sampled as said
further down), writes one CSV row with every event of the window:

    lugar        the place's number in LUGARES, 1 to 15 (the header names them)
    lat, lon     its latitude and longitude in degrees, north and east
                 positive, 4 decimals
    desde_jd_ut  the window's start as a Julian day in Universal Time: 0h UT of
                 the sampled date minus lon/15 hours, the place's local mean
                 midnight. The window runs 24 hours from there, end excluded.
    delta_t      the library's delta T (TT minus UT) at the window's start, in
                 seconds, 2 decimals; the instants below carry it
    salida       the first moonrise in the window, Julian day UT, 6 decimals
                 (0.09 s); 0 when the Moon does not rise in the window
    salida_2     a second moonrise in the same window, or 0
    culminacion  the Moon's upper transit in the window, or 0 (transits are
                 more than 24 hours apart, so a window never holds two)
    altura       the Moon's topocentric altitude at that transit, degrees,
                 3 decimals, geometric (no refraction); 0 when culminacion is
                 0 (with a transit it is always above 0.4 degree here)
    puesta       the first moonset in the window, or 0
    puesta_2     a second moonset in the same window, or 0

Every window has its row, so a 0 means the event did not happen in that
window, never that the window is missing. Two rises or two sets in a window
are in time order.

The events follow the US Naval Observatory's definitions: an observer at sea
level, rise and set when the Moon's upper limb stands 34 arcminutes below the
geometric horizon (the standard refraction at the horizon), transit when the
Moon's centre crosses the local meridian. They come from PyEphem (Debian's
python3-ephem, the libastro library), with the observer's pressure at 0 so the
library adds no refraction of its own and horizon -0:34 instead, and the
default upper limb (use_center=False):

  * next_rising and next_setting iterate on the Moon's topocentric apparent
    hour angle and declination until the upper limb, the library's apparent
    radius above the centre, is at the horizon, to 0.1 s. The positions are
    topocentric, so the Moon's parallax (near a degree at the horizon) is in;
  * next_transit solves for the moment the geocentric apparent right
    ascension equals the local apparent sidereal time. On the meridian the
    parallax shifts the Moon only in altitude, so that is the topocentric
    transit too;
  * altura is the Moon computed for the observer at the transit, pressure 0:
    its topocentric apparent altitude without refraction.

Each kind is searched from a minute before the window's start, each search
starting a minute past the event found, until one falls past the window's end;
the minute keeps an event right at the start from being skipped (the library
steps a whole day past an event closer than 0.1 s to where it starts). Every
call runs under a time limit. A circumpolar Moon (AlwaysUpError, NeverUpError)
would end the search of that kind for the window; it cannot happen within 60
degrees of the equator, and the header counts it anyway. Each window is also
checked against a ten-minute grid of the Moon's altitude and hour angle: the
crossings it finds must be the events the library found, and at each rise and
set the upper limb must be within two arcseconds of -34 arcminutes.

The windows: for each place, 300 dates drawn from 1900-01-01 to 2100-12-31 by
a random generator of fixed seed, and every day of March and October 2026
(the months around the summer-time changes of the south and of the north), so
that consecutive windows show the days without a rise or without a set. A
window of 24 hours holds two rises or two sets only when consecutive ones
come less than 24 hours apart; within 60 degrees of the equator they are at
least about 23.97 hours apart (Helsinki, near the major lunar standstill),
so two would need both within a minute or two of the window's edges: here
salida_2 and puesta_2 stay 0, kept so that the format holds any window. The
header counts the windows without a rise, without a set, without a transit,
and with two rises or two sets; the script prints the same counts to standard
error. It also counts the events within a minute of their window's edge,
where another calculation's few seconds can put an event in the neighbouring
window.

libastro computes the bodies in TT internally, from UT plus its own delta T
(ephem.delta_t): a table of observed values to 2018, then a cubic joining it
to the parabola of Morrison and Stephenson (2004) a century later; about 74 s
in 2026 (the observed value is near 69 s) and 225 s in 2100. The events are
in UT, set by the Earth's turning, so delta T moves them only through the
Moon's own motion, about 1/27 of the Earth's: a second of delta T moves a
transit by about 0.04 s, a rise or set by up to about 0.07 s where the
declination changes fastest at 60 degrees. The models of delta T agree within
a second over most of the 20th century, hundredths of a second here; toward
2100 their extrapolations part by tens of seconds, up to a hundred and more,
which moves the events by one to a few seconds. The column delta_t says what
this table assumed.

The output is committed as tests/calc/datos/salidas_luna.csv and read by the
calc tests, which do not need PyEphem. To regenerate it:

    apt-get install --no-install-recommends python3-ephem
    /usr/bin/python3 tools/salidas_verdaderas.py > tests/calc/datos/salidas_luna.csv

It takes under a minute. A rerun with the same library version gives the same
rows; only the date in the header changes.
"""

import datetime
import math
import random
import signal
import sys

import ephem

from procedencia import version_paquete

# (name, latitude, longitude), north and east positive, degrees. Within 60.2
# degrees of the equator: nearer the poles the Moon can stay up or down all
# day and the library's search slows down or loops.
LUGARES = [
    ("Ushuaia", -54.8000, -68.3000),
    ("Wellington", -41.2866, 174.7762),
    ("Montevideo", -34.9011, -56.1645),
    ("Buenos Aires", -34.6037, -58.3816),
    ("Santiago", -33.4489, -70.6693),
    ("Brasília", -15.7939, -47.8828),
    ("Lima", -12.0464, -77.0428),
    ("Bogotá", 4.7110, -74.0721),
    ("San José", 9.9281, -84.0907),
    ("Ciudad de México", 19.4326, -99.1332),
    ("La Habana", 23.1136, -82.3666),
    ("Lisboa", 38.7223, -9.1393),
    ("Madrid", 40.4168, -3.7038),
    ("Oslo", 59.9139, 10.7522),
    ("Helsinki", 60.1699, 24.9384),
]

SEMILLA = 20260301
AL_AZAR = 300  # random dates per place
PRIMERO = datetime.date(1900, 1, 1)
ULTIMO = datetime.date(2100, 12, 31)
MESES_ENTEROS = [(2026, 3), (2026, 10)]

HORIZONTE = "-0:34"
MINUTO = ephem.minute
LIMITE_SEGUNDOS = 5  # per library call; a search takes milliseconds
PASO_REJILLA = 10 * ephem.minute
CERCA_DEL_BORDE = ephem.minute
# At a rise or set found to 0.1 s the upper limb is within 2 arcseconds of the
# horizon; more would mean the library solved for something else.
TOLERANCIA_LIMBO = math.radians(2 / 3600)

SALIDA, PUESTA, CULMINACION = "salida", "puesta", "culminacion"


class TiempoAgotado(Exception):
    pass


def _agotado(_senal, _marco):
    raise TiempoAgotado()


def con_limite(funcion, *argumentos):
    """funcion(*argumentos), stopped if it takes more than LIMITE_SEGUNDOS."""
    signal.setitimer(signal.ITIMER_REAL, LIMITE_SEGUNDOS)
    try:
        return funcion(*argumentos)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)


def fechas():
    """The sampled dates, in order: the random ones and the two whole months."""
    azar = random.Random(SEMILLA)
    dias = (ULTIMO - PRIMERO).days + 1
    todas = {PRIMERO + datetime.timedelta(days=azar.randrange(dias)) for _ in range(AL_AZAR)}
    for anio, mes in MESES_ENTEROS:
        d = datetime.date(anio, mes, 1)
        while d.month == mes:
            todas.add(d)
            d += datetime.timedelta(days=1)
    return sorted(todas)


def observador(lat, lon):
    o = ephem.Observer()
    o.lat = math.radians(lat)
    o.lon = math.radians(lon)
    o.elevation = 0
    o.pressure = 0
    o.horizon = HORIZONTE
    return o


def eventos_de(o, luna, buscar, desde, hasta, circumpolares):
    """Every event `buscar` finds from desde up to hasta, end excluded."""
    encontrados = []
    t = ephem.Date(desde - MINUTO)
    while True:
        try:
            e = con_limite(buscar, luna, t)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            circumpolares.append((o.lat, desde))
            break
        if e <= t:
            sys.exit("the search from %s went back to %s" % (ephem.Date(t), e))
        if e >= hasta:
            break
        if e >= desde:
            encontrados.append(e)
        t = ephem.Date(e + MINUTO)
    return encontrados


def limbo_sobre_horizonte(o, luna, d):
    """Upper limb's geometric altitude above -34', and the hour angle, at d."""
    o.date = d
    luna.compute(o)
    return luna.alt + luna.radius - o.horizon, math.remainder(luna.ha, 2 * math.pi)


def comprobar(o, luna, desde, hasta, eventos):
    """The events against the crossings of a ten-minute grid, and the limb."""
    cruces = {SALIDA: 0, PUESTA: 0, CULMINACION: 0}
    n = int(math.ceil((hasta - desde) / PASO_REJILLA))
    previo = limbo_sobre_horizonte(o, luna, desde)
    for k in range(1, n + 1):
        actual = limbo_sobre_horizonte(o, luna, min(desde + k * PASO_REJILLA, hasta))
        if previo[0] < 0 <= actual[0]:
            cruces[SALIDA] += 1
        if previo[0] >= 0 > actual[0]:
            cruces[PUESTA] += 1
        # The hour angle passes 0 at the upper transit, and jumps from +pi to
        # -pi at the lower one.
        if previo[1] < 0 <= actual[1] and actual[1] - previo[1] < math.pi:
            cruces[CULMINACION] += 1
        previo = actual
    for tipo, cuantos in cruces.items():
        if cuantos != len(eventos[tipo]):
            sys.exit("%d %s on the grid, %d found, in the window from %s at latitude %s" %
                     (cuantos, tipo, len(eventos[tipo]), ephem.Date(desde), o.lat))
    for tipo in (SALIDA, PUESTA):
        for e in eventos[tipo]:
            altura, _ = limbo_sobre_horizonte(o, luna, e)
            if abs(altura) > TOLERANCIA_LIMBO:
                sys.exit("upper limb %.2f arcseconds off the horizon at the %s of %s" %
                         (math.degrees(altura) * 3600, tipo, e))


def ventana(o, luna, desde, circumpolares):
    """The row of the window of 24 hours from desde (an ephem.Date in UT)."""
    hasta = ephem.Date(desde + 1)
    eventos = {
        SALIDA: eventos_de(o, luna, o.next_rising, desde, hasta, circumpolares),
        PUESTA: eventos_de(o, luna, o.next_setting, desde, hasta, circumpolares),
        CULMINACION: eventos_de(o, luna, o.next_transit, desde, hasta, circumpolares),
    }
    for tipo, lista in eventos.items():
        if len(lista) > (1 if tipo == CULMINACION else 2):
            sys.exit("%d of %s in the window from %s" % (len(lista), tipo, ephem.Date(desde)))
    comprobar(o, luna, desde, hasta, eventos)
    altura = 0.0
    for e in eventos[CULMINACION]:
        o.date = e
        luna.compute(o)
        altura = math.degrees(luna.alt)
    return eventos, altura


def main():
    signal.signal(signal.SIGALRM, _agotado)
    dias = fechas()
    filas = []
    cuentas = {"sin salida": 0, "sin puesta": 0, "sin culminacion": 0,
               "dos salidas": 0, "dos puestas": 0, "cerca del borde": 0}
    circumpolares = []
    for numero, (nombre, lat, lon) in enumerate(LUGARES, 1):
        o = observador(lat, lon)
        luna = ephem.Moon()
        for dia in dias:
            desde = ephem.Date(ephem.Date((dia.year, dia.month, dia.day)) - lon / 15 * ephem.hour)
            try:
                eventos, altura = ventana(o, luna, desde, circumpolares)
            except TiempoAgotado:
                sys.exit("a search took over %d s at %s, window from %s" % (LIMITE_SEGUNDOS, nombre, desde))
            salidas, puestas, culminaciones = eventos[SALIDA], eventos[PUESTA], eventos[CULMINACION]
            cuentas["sin salida"] += not salidas
            cuentas["sin puesta"] += not puestas
            cuentas["sin culminacion"] += not culminaciones
            cuentas["dos salidas"] += len(salidas) == 2
            cuentas["dos puestas"] += len(puestas) == 2
            for lista in eventos.values():
                cuentas["cerca del borde"] += sum(
                    1 for e in lista if e - desde < CERCA_DEL_BORDE or desde + 1 - e < CERCA_DEL_BORDE)

            def jd(lista, i):
                return ephem.julian_date(lista[i]) if i < len(lista) else 0.0
            filas.append((numero, lat, lon, ephem.julian_date(desde), ephem.delta_t(desde),
                          jd(salidas, 0), jd(salidas, 1), jd(culminaciones, 0), altura,
                          jd(puestas, 0), jd(puestas, 1)))

    n_eventos = sum(sum(1 for x in (f[5], f[6], f[7], f[9], f[10]) if x) for f in filas)
    resumen = [
        "windows: %d, events: %d" % (len(filas), n_eventos),
        "windows without a rise: %d, without a set: %d, without a transit: %d" %
        (cuentas["sin salida"], cuentas["sin puesta"], cuentas["sin culminacion"]),
        "windows with two rises: %d, with two sets: %d" % (cuentas["dos salidas"], cuentas["dos puestas"]),
        "events within a minute of their window's edge: %d" % cuentas["cerca del borde"],
        "searches ended by a circumpolar Moon: %d" % len(circumpolares),
    ]
    for linea in resumen:
        print(linea, file=sys.stderr)

    salida = sys.stdout
    salida.write("# Moonrise, upper transit and moonset in 24-hour windows from local mean midnight,\n")
    salida.write("# %d places, dates from %s to %s.\n" % (len(LUGARES), PRIMERO, ULTIMO))
    salida.write("# Generated by tools/salidas_verdaderas.py with PyEphem %s (%s) on %s.\n" %
                 (ephem.__version__, version_paquete("python3-ephem"), datetime.date.today().isoformat()))
    salida.write("# Rise and set: upper limb 34' below the geometric horizon, topocentric, sea level.\n")
    salida.write("# Transit: centre on the meridian; altura its topocentric altitude without refraction.\n")
    salida.write("# Instants: Julian days in UT, 6 decimals (0.09 s); 0 where the window has no such event.\n")
    salida.write("# delta_t: the library's TT minus UT at the window's start, seconds.\n")
    salida.write("# Places (lugar, name, latitude, longitude):\n")
    for numero, (nombre, lat, lon) in enumerate(LUGARES, 1):
        salida.write("#   %2d %-17s %9.4f %9.4f\n" % (numero, nombre, lat, lon))
    for linea in resumen:
        salida.write("# %s\n" % linea)
    salida.write("# rows: %d\n" % len(filas))
    salida.write("lugar,lat,lon,desde_jd_ut,delta_t,salida,salida_2,culminacion,altura,puesta,puesta_2\n")

    def instante(x):
        return "%.6f" % x if x else "0"
    for numero, lat, lon, desde, dt, s1, s2, c, altura, p1, p2 in filas:
        salida.write("%d,%.4f,%.4f,%.6f,%.2f,%s,%s,%s,%s,%s,%s\n" %
                     (numero, lat, lon, desde, dt, instante(s1), instante(s2), instante(c),
                      "%.3f" % altura if c else "0", instante(p1), instante(p2)))


if __name__ == "__main__":
    main()
