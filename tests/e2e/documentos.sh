#!/usr/bin/env bash
# The documents installed beside the program, from a staged install as a
# package build makes it: the AppStream metainfo passes the validator with no
# error and no warning (notes are printed, not failed), the manual page formats
# without a single warning from man and groff, names every name it is
# installed under, and has an entry for every option the program's own --help
# lists; the desktop entry, the metainfo's id and its launchable agree.
# Usage: documentos.sh <program folder> <build dir>
# Skipped (77) when a checker is not installed.
set -euo pipefail
PROGRAMA=$1
BUILD=$2
for orden in appstreamcli man lexgrog groff desktop-file-validate; do
  command -v "$orden" >/dev/null || { echo "$orden is not installed"; exit 77; }
done
TRABAJO=$(mktemp -d)
trap 'rm -rf "$TRABAJO"' EXIT

DESTDIR="$TRABAJO/etapa" cmake --install "$BUILD" --prefix /usr >/dev/null
RAIZ="$TRABAJO/etapa/usr"
metainfo="$RAIZ/share/metainfo/org.selvora.Selvora.metainfo.xml"
pagina="$RAIZ/share/man/man1/selvora.1.gz"

# The installed metainfo, and the same with a web address (the homepage and
# screenshots an empty SELVORA_URL leaves out).
for archivo in "$metainfo" "$BUILD/packaging/con_web/org.selvora.Selvora.metainfo.xml"; do
  informe=$(appstreamcli validate --pedantic --no-net "$archivo" 2>&1) ||
    { echo "$informe"; echo "appstreamcli rejects $archivo"; exit 1; }
  echo "$informe"
  ! grep -qE '^[EW]:' <<<"$informe" || { echo "appstreamcli finds fault with $archivo"; exit 1; }
done

# Lintian's own check of a manual page: any output is a fault.
avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
[ -z "$avisos" ] || { echo "$avisos"; echo "man warns about the manual page"; exit 1; }

# Every name the page is installed under is one of the names it gives itself.
nombres=$(lexgrog "$pagina")
for archivo in "$RAIZ"/share/man/man1/*.1.gz; do
  nombre=$(basename "$archivo" .1.gz)
  [ "$(readlink -f "$archivo")" = "$(readlink -f "$pagina")" ] || continue
  grep -qF "\"$nombre - " <<<"$nombres" ||
    { echo "$nombres"; echo "the page is installed as $nombre(1) but does not name it"; exit 1; }
done

# Each option --help lists has its own entry under OPCIONES.
ayuda=$("$PROGRAMA/vorel" --help)
mapfile -t opciones < <(grep -oE -- '--[a-z]+' <<<"$ayuda" | sort -u)
[ "${#opciones[@]}" -gt 0 ] || { echo "no option found in --help:"; echo "$ayuda"; exit 1; }
seccion=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$pagina" | sed -n '/^OPCIONES$/,/^ESTADO DE SALIDA$/p')
for opcion in "${opciones[@]}"; do
  grep -qE -- "^[[:space:]]+$opcion([[:space:]]|$)" <<<"$seccion" ||
    { echo "$opcion, listed by --help, has no entry under OPCIONES in the manual page"; exit 1; }
done
echo "manual page documents: ${opciones[*]}"

# The desktop entry's id is its file name; the metainfo names it twice.
entradas=("$RAIZ"/share/applications/*.desktop)
[ "${#entradas[@]}" -eq 1 ] || { echo "not one desktop entry: ${entradas[*]}"; exit 1; }
entrada=${entradas[0]}
informe=$(desktop-file-validate "$entrada" 2>&1) || true
[ -z "$informe" ] || { echo "$informe"; echo "desktop-file-validate finds fault with the entry"; exit 1; }
id_entrada=$(basename "$entrada" .desktop)
id_metainfo=$(sed -n 's|^ *<id>\(.*\)</id> *$|\1|p' "$metainfo")
lanzable=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable> *$|\1|p' "$metainfo")
[ "$id_metainfo" = "$id_entrada" ] ||
  { echo "the metainfo's id is '$id_metainfo', the desktop entry's '$id_entrada'"; exit 1; }
[ "$lanzable" = "$id_entrada.desktop" ] ||
  { echo "the metainfo launches '$lanzable', the desktop entry is '$id_entrada.desktop'"; exit 1; }
echo "desktop entry and metainfo: $id_entrada"
