#!/usr/bin/env bash
# The real clock as a new user in Madrid meets it: the program started with
# TZ=Europe/Madrid and no settings at all, under Xvfb and icewm, read through
# AT-SPI (hora_oficial.py). The first start must choose España at its real
# clock and save both; the date line must show Madrid's date, the offset box
# Madrid's offset now, and each row of the table the program's own instant of
# that phase on Madrid's clock as zoneinfo reads it; the window's menu, opened
# and used with the keyboard alone (Shift+F10, Down, Enter), must untick the
# choice and bring the table's fixed +2 back, saved. The real date, not a faked
# one: libfaketime and AddressSanitizer's allocator can deadlock each other
# when the first clock reading comes from inside the allocator.
# Usage: hora_oficial.sh <bin dir>
set -euo pipefail
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_accesible.sh"
arrancar_bus_accesible

rm -f "$CARPETA/luna.cfg"
TZ=Europe/Madrid "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
VENTANA=$(esperar_ventana "$PATRON_PRINCIPAL")


estado=0
TITULO_PRINCIPAL=$TITULO_PRINCIPAL TITULO_CONSULTA=$TITULO_CONSULTA TITULO_AYUDA=$TITULO_AYUDA \
  VENTANA="$VENTANA" CFG="$CARPETA/luna.cfg" VOREL_BIN="$CARPETA/vorel" \
  /usr/bin/python3 "$(dirname "$0")/hora_oficial.py" "$VOREL" || estado=$?
for b in $BUS_A11Y; do PIDS+=($(hijos "$b")); done
if [ "$estado" != 0 ]; then
  echo "the real clock is not what a user in Madrid should see"
  exit 1
fi
echo "a first start in Madrid shows Madrid's clock, and the menu turns it off"
