"""What a screen reader finds in the running program, read and driven through
the accessibility bus alone (AT-SPI, pyatspi): no pointer, no keyboard.

  accesible.py PID TABLA

PID is the program's process; TABLA is tests/ui/ventana_consulta_test.cpp, whose
kEnero2004 holds the four rows of the phase table for 1/1/2004 at GMT -3. The
program must be started with its clock on 1/1/2004 and Argentina (GMT -3) as
its saved country, so that the main window shows those same rows for today.
The windows' titles come in TITULO_PRINCIPAL, TITULO_CONSULTA and
TITULO_AYUDA, from ventanas_selvora.sh.

Each window must be a frame by its title; no shown label may be blank and no
shown picture nameless; the main window must read as the eye goes (the date
line, the table's heading, its rows, the country, the offset, the check box,
the buttons); and a date that cannot be read must bring the date window's
message line as an alert that shows, the event a screen reader speaks.

It prints the named controls of each window; on what a screen reader would
miss, it names every gap it could reach and ends with status 1.
Run it with /usr/bin/python3 (python3-pyatspi).
"""
import os
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PRINCIPAL = os.environ["TITULO_PRINCIPAL"]
CONSULTA = os.environ["TITULO_CONSULTA"]
AYUDA = os.environ["TITULO_AYUDA"]
FECHA = "1/1/2004"
FECHA_ILEGIBLE = "32/1/2004"
ROTULO_FECHA = "Fecha (dd/mm/aaaa):"
HUSO = "-3"
BOTONES_PRINCIPAL = ["Calcular Fase...", "Ayuda", "Acerca de...", "Minimizar", "Maximizar", "Cerrar"]
BOTONES_CONSULTA = ["Calcular", "Salir", "Minimizar", "Maximizar", "Cerrar"]
AJUSTE = "Ajuste horario según"
INICIO = "Ejecutar automáticamente al iniciar la sesión"
CAJAS_TEXTO = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


class Falta(Exception):
    """Something a screen reader would not find, or not be able to do."""


def ejecutar(principal):
    """Runs a script's checks: the first one missed is printed, with status 1."""
    try:
        principal()
    except Falta as e:
        print(e)
        sys.exit(1)


def leer_tabla(ruta):
    """The twelve cells of kEnero2004, row by row: name, date, time."""
    texto = open(ruta, encoding="utf-8").read()
    bloque = re.search(r"kEnero2004\s*=\s*(\{.*?\});", texto, re.S)
    if not bloque:
        raise Falta(f"no kEnero2004 table in {ruta}")
    celdas = re.findall(r'"([^"]*)"', bloque.group(1))
    if len(celdas) != 12:
        raise Falta(f"kEnero2004 in {ruta} holds {len(celdas)} texts, not 12")
    return celdas


def esperar(que, descripcion, segundos=10):
    """The first true answer of que(), asked again for up to `segundos`."""
    limite = time.monotonic() + segundos
    while True:
        try:
            respuesta = que()
        except Exception:  # an object that went away between two calls
            respuesta = None
        if respuesta:
            return respuesta
        if time.monotonic() > limite:
            raise Falta(f"waited {segundos} s for {descripcion}")
        time.sleep(0.1)


def aplicacion(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            # Every read goes to the program: nothing is answered from a
            # cache that the events of a table just filled may not have reached.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def mostrado(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def ventana(app, titulo):
    """The showing top-level window titled `titulo`, or None."""
    for v in app:
        if v is not None and v.name == titulo and mostrado(v):
            return v
    return None


def es_ventana(v):
    """A screen reader announces a top-level frame as a window; a filler or a
    label it reads as a piece of something else."""
    if v.getRole() != pyatspi.ROLE_FRAME:
        raise Falta(f"the window '{v.name}' is a {v.getRoleName()}, not a frame")


class Oyente:
    """The events of `tipo` from the program, as they come over the bus."""

    def __init__(self, tipo):
        self.eventos = []
        self.escucha = Atspi.EventListener.new(lambda e: self.eventos.append(e))
        self.escucha.register(tipo)

    def olvidar(self):
        """From now on: the events that came so far are dropped."""
        contexto = GLib.MainContext.default()
        while contexto.iteration(False):
            pass
        self.eventos.clear()

    def esperar(self, acepta, descripcion, segundos=5):
        limite = time.monotonic() + segundos
        contexto = GLib.MainContext.default()
        while time.monotonic() < limite:
            while contexto.iteration(False):
                pass
            for e in self.eventos:
                try:
                    if acepta(e):
                        return e
                except Exception:  # its source went away
                    pass
            time.sleep(0.05)
        raise Falta(f"waited {segundos} s for {descripcion}; "
                    f"{len(self.eventos)} other events came")


def recorrer(obj):
    """Every object under obj in the order a screen reader reads them; a combo
    box's own list of entries is left out."""
    for hijo in obj:
        if hijo is None:
            continue
        yield hijo
        if hijo.getRole() != pyatspi.ROLE_COMBO_BOX:
            yield from recorrer(hijo)


def acciones(obj):
    try:
        accion = obj.queryAction()
    except NotImplementedError:
        return []
    return [accion.getName(i) for i in range(accion.nActions)]


def editable(obj):
    try:
        obj.queryEditableText()
        return True
    except NotImplementedError:
        return False


def extension(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def contiene(a, b):
    return a[0] <= b[0] and a[1] <= b[1] and b[0] + b[2] <= a[0] + a[2] and b[1] + b[3] <= a[1] + a[3]


def rotulos(obj):
    """The labels a screen reader reads with obj: Qt names a combo box by its
    current entry on Linux and gives its caption as a labelled-by relation."""
    return [r.getTarget(i).name for r in obj.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]


def nombrado(nombre):
    """Whether a screen reader announces an object by the caption `nombre`."""
    return lambda obj: nombre == obj.name or nombre in rotulos(obj)


def describir(obj):
    etiquetas = [r for r in rotulos(obj) if r != obj.name]
    return f"{obj.getRoleName()} '{obj.name}'" + "".join(f" labelled '{r}'" for r in etiquetas)


class Vista:
    """One reading of a window: its showing objects, in reading order."""

    def __init__(self, v):
        self.titulo = v.name
        self.todos = list(recorrer(v))
        self.mostrados = [o for o in self.todos if mostrado(o)]

    def controles(self):
        """The named objects a user acts on or is shown, with their actions."""
        for o in self.mostrados:
            if o.name and (acciones(o) or editable(o) or o.getRole() == pyatspi.ROLE_IMAGE):
                yield o

    def imprimir(self):
        print(f"{self.titulo}:")
        for o in self.controles():
            extra = f" [{', '.join(acciones(o))}]" if acciones(o) else ""
            print(f"  {describir(o)}{extra}")

    def uno(self, rol, acepta, buscado):
        """The single showing object of role `rol` that `acepta`;
        `buscado` names it in the message when there is not exactly one."""
        elegidos = [o for o in self.mostrados if o.getRole() in rol and acepta(o)]
        if len(elegidos) == 1:
            return elegidos[0]
        hay = [describir(o) for o in self.mostrados if o.getRole() in rol]
        raise Falta(f"{self.titulo}: {len(elegidos)} showing objects are {buscado}, not one; "
                    f"of that role it shows {hay or 'none'}")

    def boton(self, nombre):
        b = self.uno((pyatspi.ROLE_PUSH_BUTTON,), nombrado(nombre), f"a push button '{nombre}'")
        if "Press" not in acciones(b):
            raise Falta(f"{self.titulo}: button '{nombre}' has no Press action, only {acciones(b)}")
        return b

    def caja(self, nombre):
        return self.uno(CAJAS_TEXTO, nombrado(nombre), f"a text box '{nombre}'")

    def combo(self, nombre):
        return self.uno((pyatspi.ROLE_COMBO_BOX,), nombrado(nombre), f"a combo box '{nombre}'")

    def imagen_luna(self, prefijo):
        """The Moon's picture, named `prefijo` and what it shows; returns that."""
        imagen = self.uno((pyatspi.ROLE_IMAGE,), lambda o: o.name.startswith(prefijo), f"an image '{prefijo}...'")
        que = imagen.name[len(prefijo):].strip()
        if not que:
            raise Falta(f"{self.titulo}: the Moon's picture is named '{imagen.name}', saying nothing of it")
        return que

    def celdas(self):
        return [o.name for o in self.mostrados if o.getRole() == pyatspi.ROLE_LABEL]

    def lee_tabla(self, tabla):
        """Whether the labels read the table's twelve cells in a row, row by row."""
        nombres = self.celdas()
        return any(nombres[i:i + len(tabla)] == tabla for i in range(len(nombres)))

    def sin_vacios(self):
        """No shown label a screen reader would read as blank, no shown picture without a name."""
        vacios = [describir(o) for o in self.mostrados
                  if o.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE) and not o.name.strip()]
        if vacios:
            raise Falta(f"{self.titulo}: a screen reader meets {len(vacios)} blank labels or nameless "
                        f"pictures: {vacios}")

    def en_orden(self, pasos):
        """Whether the objects `pasos` accepts come in this order, each after the one before."""
        desde = 0
        for descripcion, acepta in pasos:
            indices = [i for i, o in enumerate(self.mostrados) if i >= desde and acepta(o)]
            if not indices:
                leidos = [describir(o) for o in self.mostrados]
                raise Falta(f"{self.titulo}: reading in order, {descripcion} does not come after what "
                            f"comes before it; the window reads {leidos}")
            desde = indices[0] + 1

    def sin_restos(self):
        """No design-time names, and no background panel a screen reader
        would stop at: a panel is an object behind others, holding none of them."""
        restos = [f"the design-time name of {describir(o)}" for o in self.todos if re.fullmatch(r"Label\d+", o.name)]
        estados = (pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE)
        visibles = [o for o in self.todos
                    if any(o.getState().contains(s) for s in estados) and "Component" in o.get_interfaces()]
        lugares = [(o, extension(o)) for o in visibles]
        for fondo, lugar in lugares:
            if acciones(fondo) or editable(fondo) or fondo.childCount:
                continue
            tapados = [o for o, l in lugares if o is not fondo and l != lugar and contiene(lugar, l)]
            if tapados:
                restos.append(f"a background panel, {describir(fondo)} at {lugar}, shown behind "
                              f"{', '.join(describir(o) for o in tapados[:3])}")
        if restos:
            raise Falta(f"{self.titulo}: a screen reader stops at {'; '.join(restos)}")


def leer_ventana(app, titulo):
    v = esperar(lambda: ventana(app, titulo), f"the window '{titulo}' on the accessibility bus")
    return v, Vista(v)


def comprobar(faltas, comprobacion):
    """Runs one check; what it misses is kept, so one run names every gap."""
    try:
        return comprobacion()
    except Falta as e:
        faltas.append(str(e))
        return None


def rol(r, acepta=lambda o: True):
    return lambda o: o.getRole() == r and acepta(o)


def principal(app, tabla, faltas):
    v, vista = leer_ventana(app, PRINCIPAL)
    vista.imprimir()
    comprobar(faltas, lambda: es_ventana(v))
    comprobar(faltas, vista.sin_vacios)
    comprobar(faltas, lambda: vista.en_orden([
        ("the date line", rol(pyatspi.ROLE_LABEL, lambda o: " del 2004" in o.name)),
        ("the table's heading", rol(pyatspi.ROLE_LABEL, lambda o: o.name == "Próximas cuatro fases")),
        ("its first row", rol(pyatspi.ROLE_LABEL, lambda o: o.name == tabla[0])),
        ("its last row", rol(pyatspi.ROLE_LABEL, lambda o: o.name == tabla[-1])),
        ("the country list", rol(pyatspi.ROLE_COMBO_BOX)),
        ("the offset box", lambda o: o.getRole() in CAJAS_TEXTO),
        ("the check box", rol(pyatspi.ROLE_CHECK_BOX)),
    ] + [(f"the button '{b}'", rol(pyatspi.ROLE_PUSH_BUTTON, nombrado(b))) for b in BOTONES_PRINCIPAL]))
    botones = {nombre: comprobar(faltas, lambda: vista.boton(nombre)) for nombre in BOTONES_PRINCIPAL}
    comprobar(faltas, lambda: vista.combo(AJUSTE))
    comprobar(faltas, lambda: vista.caja("GMT"))
    comprobar(faltas, lambda: vista.uno((pyatspi.ROLE_CHECK_BOX,), nombrado(INICIO), f"a check box '{INICIO}'"))
    hoy = comprobar(faltas, lambda: vista.imagen_luna("La Luna hoy: "))
    if vista.lee_tabla(tabla):
        print(f"  table: {tabla}")
    else:
        faltas.append(f"{PRINCIPAL}: the labels read {vista.celdas()}, not the rows {tabla} in a row")
    comprobar(faltas, vista.sin_restos)
    if botones["Ayuda"] is not None:
        comprobar(faltas, lambda: ayuda(app, botones["Ayuda"]))
    return botones["Calcular Fase..."], hoy


def ayuda(app, boton):
    """The help, opened through AT-SPI: a frame by its title, the manual inside."""
    if not boton.queryAction().doAction(acciones(boton).index("Press")):
        raise Falta("the Press action of 'Ayuda' was refused")
    v, vista = leer_ventana(app, AYUDA)
    es_ventana(v)
    textos = [o for o in vista.mostrados if "Text" in o.get_interfaces()]
    if not any("Selvora" in o.queryText().getText(0, -1) for o in textos):
        raise Falta(f"{AYUDA}: no text inside the window holds the manual; it shows "
                    f"{[describir(o) for o in vista.mostrados]}")
    vista.sin_vacios()
    print(f"{AYUDA}: a frame holding the manual")


def consulta(app, calcular_fase, tabla, hoy, faltas):
    if not calcular_fase.queryAction().doAction(acciones(calcular_fase).index("Press")):
        raise Falta("the Press action of 'Calcular Fase...' was refused")
    v, vista = leer_ventana(app, CONSULTA)
    esperar(lambda: not ventana(app, PRINCIPAL), "the main window to give way to the date window")
    vista.imprimir()
    comprobar(faltas, lambda: es_ventana(v))
    comprobar(faltas, vista.sin_vacios)
    botones = {nombre: comprobar(faltas, lambda: vista.boton(nombre)) for nombre in BOTONES_CONSULTA}
    # Its caption, with or without the colons: it is the one that says "Fecha".
    fecha = comprobar(faltas, lambda: vista.uno(
        CAJAS_TEXTO, lambda o: any("Fecha" in r for r in [o.name] + rotulos(o)), "a text box named with 'Fecha'"))
    comprobar(faltas, lambda: vista.combo(AJUSTE))
    huso = comprobar(faltas, lambda: vista.caja("GMT"))
    comprobar(faltas, vista.sin_restos)
    if vista.lee_tabla(tabla):
        faltas.append(f"{CONSULTA}: the table reads the rows of {FECHA} before anything was calculated")
    if not (fecha and huso and botones["Calcular"]):
        raise Falta("without its date box, offset box and Calcular button the date window cannot be used")
    comprobar(faltas, lambda: alerta(v, fecha, botones["Calcular"]))

    for caja, texto in ((fecha, FECHA), (huso, HUSO)):
        if not caja.queryEditableText().setTextContents(texto):
            raise Falta(f"{CONSULTA}: '{caja.name}' refused the text '{texto}'")
        escrito = caja.queryText().getText(0, -1)
        if escrito != texto:
            raise Falta(f"{CONSULTA}: '{caja.name}' was given '{texto}' and holds '{escrito}'")
    print(f"  typed '{FECHA}' in '{fecha.name}' and '{HUSO}' in '{huso.name}'")

    calcular = botones["Calcular"]
    if not calcular.queryAction().doAction(acciones(calcular).index("Press")):
        raise Falta("the Press action of 'Calcular' was refused")
    try:
        vista = esperar(lambda: (lambda w: w.lee_tabla(tabla) and w)(Vista(v)), f"the table of {FECHA}", 5)
    except Falta:
        raise Falta(f"{CONSULTA}: after 'Calcular' the labels read {Vista(v).celdas()}, not the rows {tabla}")
    print(f"  table: {tabla}")
    el_dia = vista.imagen_luna(f"La Luna el {FECHA}: ")
    print(f"  picture: 'La Luna el {FECHA}: {el_dia}'")
    # Today is that same day in the same country: both windows show one picture.
    if hoy is not None and el_dia != hoy:
        raise Falta(f"the main window says the Moon shows '{hoy}' today, {FECHA}; "
                    f"the date window says '{el_dia}' for {FECHA}")


def alerta(v, fecha, calcular):
    """A date that cannot be read: the message line shows as an alert, and
    reads where it shows, before the date box."""
    MOSTRADOS.olvidar()
    if not fecha.queryEditableText().setTextContents(FECHA_ILEGIBLE):
        raise Falta(f"{CONSULTA}: '{fecha.name}' refused the text '{FECHA_ILEGIBLE}'")
    if not calcular.queryAction().doAction(acciones(calcular).index("Press")):
        raise Falta("the Press action of 'Calcular' was refused")
    evento = MOSTRADOS.esperar(lambda e: e.detail1 == 1 and e.source.getRole() == pyatspi.ROLE_ALERT,
                            f"an alert to show after 'Calcular' with '{FECHA_ILEGIBLE}'")
    texto = evento.source.name
    if not texto.strip():
        raise Falta(f"{CONSULTA}: the alert that showed says nothing")
    print(f"  alert: '{texto}'")
    vista = Vista(v)
    vista.en_orden([("the alert", rol(pyatspi.ROLE_ALERT, lambda o: o.name == texto)),
                    ("the date box's caption", rol(pyatspi.ROLE_LABEL, lambda o: o.name == ROTULO_FECHA)),
                    ("the date box", lambda o: o.getRole() in CAJAS_TEXTO)])
    vista.sin_vacios()


# The program sends an event only once it has heard, over the bus, that
# someone listens for it: the listener is registered before the program is
# looked for, long before it is needed.
MOSTRADOS = None


def main():
    global MOSTRADOS
    pid, ruta = int(sys.argv[1]), sys.argv[2]
    MOSTRADOS = Oyente("object:state-changed:showing")
    faltas = []
    try:
        tabla = leer_tabla(ruta)
        app = esperar(lambda: aplicacion(pid), f"the program (pid {pid}) on the accessibility bus", 30)
        calcular_fase, hoy = principal(app, tabla, faltas)
        if calcular_fase is None:
            raise Falta("without its Calcular Fase... button the date window cannot be reached")
        consulta(app, calcular_fase, tabla, hoy, faltas)
    except Falta as e:
        faltas.append(str(e))
    for falta in faltas:
        print(falta)
    sys.exit(1 if faltas else 0)


if __name__ == "__main__":
    main()
