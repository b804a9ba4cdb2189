#!/usr/bin/env bash
# The documents installed beside the program, from a staged install as a
# package build makes it: the AppStream metainfo passes the validator with no
# error and no warning (notes are printed, not failed) and has its summary and
# its whole description in every language it lists; the manual page of each
# language formats without a single warning from man and groff, names every
# name it is installed under, has an entry for every option the program's own
# --help lists, and is the one man finds for that language; each help page has
# its language and the Spanish page's markup, tag by tag; the desktop entry has
# its translations, and it, the metainfo's id and its launchable agree.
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

# The installed metainfo, and the same with a web address (the homepage and
# screenshots an empty SELVORA_URL leaves out).
for archivo in "$metainfo" "$BUILD/packaging/con_web/org.selvora.Selvora.metainfo.xml"; do
  informe=$(appstreamcli validate --pedantic --no-net "$archivo" 2>&1) ||
    { echo "$informe"; echo "appstreamcli rejects $archivo"; exit 1; }
  echo "$informe"
  ! grep -qE '^[EW]:' <<<"$informe" || { echo "appstreamcli finds fault with $archivo"; exit 1; }
done

# The languages the metainfo lists, each with the xml:lang of its texts
# (Spanish is the untranslated text; Portugal's is "pt"). Each has a summary
# and one paragraph or list item for every untranslated one, and no text
# (the screenshots' captions included) carries another code.
idiomas=("es|" "pt_BR|pt_BR" "pt_PT|pt" "en|en")
originales=$(grep -cE '^ *<(p|li)>' "$metainfo")
codigos=()
for fila in "${idiomas[@]}"; do
  IFS='|' read -r idioma codigo <<<"$fila"
  grep -qx " *<lang>$idioma</lang>" "$metainfo" || { echo "the metainfo does not list $idioma among its languages"; exit 1; }
  [ -n "$codigo" ] || continue
  codigos+=("$codigo")
  grep -qE "^ *<summary xml:lang=\"$codigo\">[^<]+</summary>\$" "$metainfo" ||
    { echo "the metainfo has no summary in $idioma (xml:lang=\"$codigo\")"; exit 1; }
  traducidos=$(grep -cE "^ *<(p|li) xml:lang=\"$codigo\">" "$metainfo" || true)
  [ "$traducidos" = "$originales" ] ||
    { echo "the metainfo's description has $traducidos paragraphs and items in $idioma, $originales untranslated"; exit 1; }
done
for codigo in $(grep -ohE 'xml:lang="[^"]*"' "$metainfo" "$BUILD/packaging/con_web/org.selvora.Selvora.metainfo.xml" |
                  sort -u | sed 's/xml:lang="\(.*\)"/\1/'); do
  [[ " ${codigos[*]} " == *" $codigo "* ]] || { echo "the metainfo has a text in xml:lang=\"$codigo\", no language of its own"; exit 1; }
done

# The options --help lists, for every page to have its entry.
ayuda=$("$PROGRAMA/vorel" --help)
mapfile -t opciones < <(grep -oE -- '--[a-z]+' <<<"$ayuda" | sort -u)
[ "${#opciones[@]}" -gt 0 ] || { echo "no option found in --help:"; echo "$ayuda"; exit 1; }

# The manual pages: the language man is asked for, the folder under
# share/man where the page lies, and the headings that open and close its
# options. Spanish is the untranslated page; Portugal's lies under "pt",
# where man falls back to from pt_PT.
paginas=(
  "es|man1|OPCIONES|ESTADO DE SALIDA"
  "pt_BR|pt_BR/man1|OPÇÕES|STATUS DE SAÍDA"
  "pt_PT|pt/man1|OPÇÕES|ESTADO DE SAÍDA"
  "en|en/man1|OPTIONS|EXIT STATUS"
)
for fila in "${paginas[@]}"; do
  IFS='|' read -r idioma carpeta opciones_titulo salida_titulo <<<"$fila"
  pagina="$RAIZ/share/man/$carpeta/selvora.1.gz"
  [ -f "$pagina" ] || { echo "no manual page in $idioma: $pagina"; exit 1; }

  # Lintian's own check of a manual page: any output is a fault.
  avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
  [ -z "$avisos" ] || { echo "$avisos"; echo "man warns about the manual page in $idioma"; exit 1; }

  # Every name the page is installed under is one of the names it gives
  # itself; and it is the page man finds in that language by both of the
  # program's names.
  nombres=$(lexgrog "$pagina")
  for archivo in "$RAIZ/share/man/$carpeta"/*.1.gz; do
    nombre=$(basename "$archivo" .1.gz)
    [ "$(readlink -f "$archivo")" = "$(readlink -f "$pagina")" ] || continue
    grep -qF "\"$nombre - " <<<"$nombres" ||
      { echo "$nombres"; echo "the page in $idioma is installed as $nombre(1) but does not name it"; exit 1; }
  done
  for nombre in selvora vorel; do
    hallada=$(MANPATH="$RAIZ/share/man" man -L "$idioma" -w "$nombre" 2>&1) || true
    [ "$(readlink -f "$hallada")" = "$(readlink -f "$pagina")" ] ||
      { echo "man -L $idioma $nombre finds '$hallada', not $pagina"; exit 1; }
  done

  # Each option --help lists has its own entry under the page's options.
  seccion=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$pagina" | sed -n "/^$opciones_titulo\$/,/^$salida_titulo\$/p")
  [ -n "$seccion" ] || { echo "the page in $idioma has no section $opciones_titulo"; exit 1; }
  for opcion in "${opciones[@]}"; do
    grep -qE -- "^[[:space:]]+$opcion([[:space:]]|\$)" <<<"$seccion" ||
      { echo "$opcion, listed by --help, has no entry under $opciones_titulo in the manual page in $idioma"; exit 1; }
  done
done
echo "manual pages in ${#paginas[@]} languages document: ${opciones[*]}"

# The help pages beside the program: each in its language, with the markup of
# the Spanish page tag by tag, so no translation drops a section or an item.
ayudas=("manual.hlp|es" "manual.pt_BR.hlp|pt-BR" "manual.pt_PT.hlp|pt-PT" "manual.en.hlp|en")
etiquetas() { grep -oE '</?[a-z][a-z0-9]*' "$1"; }
for fila in "${ayudas[@]}"; do
  IFS='|' read -r archivo lengua <<<"$fila"
  ayuda_pagina="$RAIZ/lib/selvora/$archivo"
  [ -f "$ayuda_pagina" ] || { echo "no help page $archivo beside the program"; exit 1; }
  grep -qF "<html lang=\"$lengua\">" "$ayuda_pagina" || { echo "$archivo is not marked as $lengua"; exit 1; }
  diff <(etiquetas "$RAIZ/lib/selvora/manual.hlp") <(etiquetas "$ayuda_pagina") >/dev/null ||
    { echo "$archivo does not have the markup of manual.hlp"; exit 1; }
done

# The desktop entry's id is its file name; the metainfo names it twice.
entradas=("$RAIZ"/share/applications/*.desktop)
[ "${#entradas[@]}" -eq 1 ] || { echo "not one desktop entry: ${entradas[*]}"; exit 1; }
entrada=${entradas[0]}
informe=$(desktop-file-validate "$entrada" 2>&1) || true
[ -z "$informe" ] || { echo "$informe"; echo "desktop-file-validate finds fault with the entry"; exit 1; }
# Its texts in each language but Spanish, the untranslated one: there, and not the Spanish text.
for clave in GenericName Comment Keywords; do
  original=$(sed -n "s/^$clave=//p" "$entrada")
  for lengua in pt_BR pt en; do
    valor=$(sed -n "s/^$clave\[$lengua\]=//p" "$entrada")
    [ -n "$valor" ] && [ "$valor" != "$original" ] ||
      { echo "the desktop entry has no $clave in $lengua of its own: '$valor'"; exit 1; }
  done
done
id_entrada=$(basename "$entrada" .desktop)
id_metainfo=$(sed -n 's|^ *<id>\(.*\)</id> *$|\1|p' "$metainfo")
lanzable=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable> *$|\1|p' "$metainfo")
[ "$id_metainfo" = "$id_entrada" ] ||
  { echo "the metainfo's id is '$id_metainfo', the desktop entry's '$id_entrada'"; exit 1; }
[ "$lanzable" = "$id_entrada.desktop" ] ||
  { echo "the metainfo launches '$lanzable', the desktop entry is '$id_entrada.desktop'"; exit 1; }
echo "desktop entry and metainfo: $id_entrada"
