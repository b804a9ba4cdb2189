#!/usr/bin/env bash
# The program in each language it speaks, as a user of that language meets
# it. At a terminal, under each locale: --fases in Portuguese of Brazil and of
# Portugal and in English, and in Spanish under Spanish, C and a language the
# program lacks (French). Then the main window, started under Xvfb and icewm
# with the clock on 1/1/2004 and Argentina saved, read through AT-SPI
# (idiomas.py): first in Spanish, then under pt_BR, pt_PT and en_US, where
# it must read the same objects with no name left in Spanish.
# Usage: idiomas.sh <bin dir>
set -euo pipefail
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_accesible.sh"

fallos=0
while IFS='|' read -r idioma primera; do
  linea=$(env LANG="$idioma" LC_ALL= LANGUAGE= "$CARPETA/vorel" --fases 1/1/2004 --gmt -3 | head -n 1)
  if [ "$linea" != "$primera" ]; then
    echo "LANG=$idioma: --fases begins '$linea', not '$primera'"
    fallos=1
  fi
done <<'TABLA'
pt_BR.UTF-8|Cheia  7/1/2004  12h 42min
pt_PT.UTF-8|Cheia  7/1/2004  12h 42min
en_US.UTF-8|Full Moon  7 Jan 2004  12:42
es_ES.UTF-8|Llena  7/1/2004  12hs 42min
C|Llena  7/1/2004  12hs 42min
fr_FR.UTF-8|Llena  7/1/2004  12hs 42min
TABLA

arrancar_bus_accesible
LIBFAKETIME=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
ESPANOL="$TRABAJO/espanol.json"
# The names each language shares with Spanish on purpose.
while IFS='|' read -r idioma iguales; do
  printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' >"$CARPETA/luna.cfg"
  LANG=$idioma LANGUAGE= LC_ALL= TZ=UTC FAKETIME='@2004-01-01 12:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 \
    LD_PRELOAD="$LIBFAKETIME" "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
  VOREL=$!
  esperar_ventana "$PATRON_PRINCIPAL" >/dev/null
  echo "== $idioma"
  TITULO_PRINCIPAL=$TITULO_PRINCIPAL TITULO_CONSULTA=$TITULO_CONSULTA TITULO_AYUDA=$TITULO_AYUDA /usr/bin/python3 "$(dirname "$0")/idiomas.py" "$VOREL" "$ESPANOL" "$iguales" ||
    fallos=1
  kill "$VOREL"
  wait "$VOREL" 2>/dev/null || true
done <<'TABLA'
es_ES.UTF-8|
pt_BR.UTF-8|GMT|Argentina|Hora|Calcular Fase...|Minimizar|Maximizar
pt_PT.UTF-8|GMT|Argentina|Hora|Calcular Fase...|Minimizar|Maximizar|Acerca de...
en_US.UTF-8|GMT|Argentina
TABLA
for b in $BUS_A11Y; do PIDS+=($(hijos "$b")); done
if [ "$fallos" != 0 ]; then
  echo "a language is not spoken whole"
  exit 1
fi
echo "the terminal and the main window in every language, Spanish where no other is asked for"
