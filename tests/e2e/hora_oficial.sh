#!/usr/bin/env bash
# The real clock as a new user in Madrid meets it: the program started with
# TZ=Europe/Madrid and no settings at all, its clock on 13/1/2025 at noon
# (winter, GMT +1), under Xvfb and icewm, read through AT-SPI (hora_oficial.py).
# The first start must choose España at its real clock and save both; the
# date line and the table must agree on Madrid's clock, the full moon of that
# night at 23:29 as zoneinfo puts the program's own instant, not on the next
# day as the fixed +2 would; the window's menu, opened and used with the
# keyboard alone (Shift+F10, Down, Enter), must untick the choice and bring
# the fixed offset back, saved.
# Usage: hora_oficial.sh <bin dir>
set -euo pipefail
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_accesible.sh"
arrancar_bus_accesible

rm -f "$CARPETA/luna.cfg"
LIBFAKETIME=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
TZ=Europe/Madrid FAKETIME='@2025-01-13 12:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$LIBFAKETIME" \
  "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
VENTANA=$(esperar_ventana "$PATRON_PRINCIPAL")

# The phase's instant as the program computes it, at GMT 0.
LLENA_UTC=$("$CARPETA/vorel" --fases 13/1/2025 --gmt 0 | awk '$1 == "Llena" {print $2, $3, $4}')

estado=0
TITULO_PRINCIPAL=$TITULO_PRINCIPAL TITULO_CONSULTA=$TITULO_CONSULTA TITULO_AYUDA=$TITULO_AYUDA \
  VENTANA="$VENTANA" CFG="$CARPETA/luna.cfg" LLENA_UTC="$LLENA_UTC" \
  /usr/bin/python3 "$(dirname "$0")/hora_oficial.py" "$VOREL" || estado=$?
for b in $BUS_A11Y; do PIDS+=($(hijos "$b")); done
if [ "$estado" != 0 ]; then
  echo "the real clock is not what a user in Madrid should see"
  exit 1
fi
echo "a first start in Madrid shows Madrid's clock, and the menu turns it off"
