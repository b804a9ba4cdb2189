"""The translations against the program's sources, as lupdate reads them.

  traducciones.py LUPDATE SOURCES_LIST TS...

Fails, naming each fault, when a source text has no entry in a .ts (lupdate,
run on a copy, adds it unfinished), when a .ts keeps an entry no source has
any more, when an entry is unfinished or empty, when a counted entry lacks a
form or its "%n", or when a translation does not carry exactly the
placeholders (%1 to %9) of its source (or, where the translator's comment
offers more than the source uses, only some of those). Run it with /usr/bin/python3.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

OPCIONES = ["-source-language", "es", "-no-obsolete", "-locations", "none",
            "-tr-function-alias", "QT_TRANSLATE_NOOP+=TRADUCIBLE,translate+=Traducir"]


def texto(elemento):
    """An element's text, with the bytes lupdate writes apart (\\r) put back."""
    s = elemento.text or ""
    for hijo in elemento:
        if hijo.tag == "byte":
            s += chr(int(hijo.get("value").lstrip("x"), 16))
        s += hijo.tail or ""
    return s


def mensajes(ruta):
    """(context, source) -> (numerus, translation element, translator's comment) of a .ts file."""
    tabla = {}
    for contexto in ET.parse(ruta).getroot().findall("context"):
        nombre = contexto.find("name").text
        for m in contexto.findall("message"):
            comentario = m.find("extracomment")
            tabla[(nombre, texto(m.find("source")))] = (m.get("numerus") == "yes", m.find("translation"),
                                                         texto(comentario) if comentario is not None else "")
    return tabla


def marcas(s):
    return sorted(re.findall(r"%[1-9]", s))


def faltas_de(ruta, lupdate, fuentes):
    faltas = []
    propios = mensajes(ruta)
    for (contexto, fuente), (numerus, traduccion, comentario) in propios.items():
        donde = f"{os.path.basename(ruta)}: {contexto}: {fuente!r}"
        if traduccion.get("type") in ("unfinished", "vanished", "obsolete"):
            faltas.append(f"{donde} is {traduccion.get('type')}")
            continue
        formas = [texto(f) for f in traduccion.findall("numerusform")] if numerus else [texto(traduccion)]
        if not formas or any(not f.strip() for f in formas):
            faltas.append(f"{donde} has an empty translation")
        # A source whose comment offers placeholders its Spanish does not use
        # ("%4 the month's short name") lets the translation choose among
        # them all (English dates name the month instead of numbering it);
        # any other translation carries exactly its source's.
        ofrecidas = set(marcas(comentario)) | set(marcas(fuente))
        for forma in formas:
            propias = marcas(forma)
            if ofrecidas != set(marcas(fuente)):
                if not set(propias) <= ofrecidas:
                    faltas.append(f"{donde}: {forma!r} carries {propias}, not among {sorted(ofrecidas)}")
            elif propias != marcas(fuente):
                faltas.append(f"{donde}: {forma!r} carries {propias}, not {marcas(fuente)}")
            if numerus and "%n" not in forma:
                faltas.append(f"{donde}: the form {forma!r} has no %n")
    with tempfile.TemporaryDirectory() as carpeta:
        copia = os.path.join(carpeta, os.path.basename(ruta))
        shutil.copy(ruta, copia)
        subprocess.run([lupdate, "@" + fuentes, *OPCIONES, "-ts", copia],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        leidos = mensajes(copia)
    for clave in leidos.keys() - propios.keys():
        faltas.append(f"{os.path.basename(ruta)}: no entry for {clave[0]}: {clave[1]!r}")
    for clave in propios.keys() - leidos.keys():
        faltas.append(f"{os.path.basename(ruta)}: {clave[0]}: {clave[1]!r} is in no source")
    return faltas, len(propios)


def main():
    lupdate, fuentes, archivos = sys.argv[1], sys.argv[2], sys.argv[3:]
    todas = []
    for ruta in archivos:
        faltas, cuantos = faltas_de(ruta, lupdate, fuentes)
        print(f"{os.path.basename(ruta)}: {cuantos} texts, {len(faltas)} faults")
        todas += faltas
    for falta in todas:
        print(falta)
    sys.exit(1 if todas else 0)


if __name__ == "__main__":
    main()
