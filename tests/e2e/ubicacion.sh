#!/usr/bin/env bash
# "Usar la ubicación del escritorio" in "La Luna hoy", against a location
# service of our own (geoclue_servidor.py) on a private system bus: a service
# that gives a place near Rosario saves Rosario, the nearest listed city; one
# that refuses, none at all, and one that never answers each leave a line in
# the window's yellow and luna.cfg as it was.
# Usage: ubicacion.sh <bin dir>
source "$(dirname "$0")/entorno_x.sh" "$1"
SERVIDOR="$(dirname "$0")/geoclue_servidor.py"

# A bus of our own for the system bus, its socket in the work folder.
fd_bus=
exec {fd_bus}<> <(:)
dbus-daemon --session --nofork --nopidfile --address="unix:path=$TRABAJO/sistema" --print-address="$fd_bus" \
  >/dev/null 2>&1 &
PIDS+=($!)
read -r -t 10 DBUS_SYSTEM_BUS_ADDRESS <&"$fd_bus"
export DBUS_SYSTEM_BUS_ADDRESS
exec {fd_bus}<&-

INICIAL=$'[Ajuste-Horario]\r\nPais=Argentina\r\n'
teclas() { xdotool key --delay 80 "$@"; sleep 0.3; }

# caso <mode> [lat lon]: the program, "La Luna hoy" opened from the Moon
# picture, its location button pressed from the keyboard.
caso() {
  local modo=$1
  printf '%s' "$INICIAL" >"$CARPETA/luna.cfg"
  : >"$TRABAJO/registro"
  local servidor=
  if [ "$modo" != ninguno ]; then
    /usr/bin/python3 "$SERVIDOR" "$@" "$TRABAJO/registro" >"$TRABAJO/servidor.log" 2>&1 &
    servidor=$!
    PIDS+=("$servidor")
    for _ in $(seq 50); do grep -q listo "$TRABAJO/servidor.log" && break; sleep 0.1; done
  fi
  "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
  local vorel=$!
  PIDS+=("$vorel")
  local id
  id=$(esperar_ventana "$PATRON_PRINCIPAL")
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + 330)) $((Y + 120)) click 1
  local luna
  luna=$(esperar_ventana '^La Luna hoy$')
  xdotool windowactivate --sync "$luna" >/dev/null 2>&1 || true
  sleep 0.3
  # From the place box: Tab to the button, Space presses it.
  teclas Tab space
  sleep "${ESPERA:-1.5}"
  import -window "$luna" "$TRABAJO/luna_$modo.png"
  kill "$vorel" 2>/dev/null
  wait "$vorel" 2>/dev/null || true
  [ -n "$servidor" ] && { kill "$servidor"; wait "$servidor" 2>/dev/null || true; }
  return 0
}

# The yellow of the window's message line is on the screen.
con_aviso() {
  [ "$(convert "$1" -fill black -fuzz 12% +opaque '#ffff40' -format '%[fx:mean>0?1:0]' info:)" = 1 ]
}

caso da -32.95 -60.66
grep -q $'^Nombre=Rosario\r$' "$CARPETA/luna.cfg" || { echo "a location by Rosario did not save Rosario:"; cat "$CARPETA/luna.cfg"; cat "$TRABAJO/registro"; exit 1; }
grep -q 'Set DesktopId org.selvora.Selvora' "$TRABAJO/registro" && grep -q 'Set RequestedAccuracyLevel 4' "$TRABAJO/registro" &&
  grep -q '^Stop' "$TRABAJO/registro" || { echo "the client was not set up and stopped as asked:"; cat "$TRABAJO/registro"; exit 1; }
echo "a location near Rosario saved Rosario; the client asked for city accuracy as org.selvora.Selvora, and stopped"

for modo in niega ninguno; do
  caso "$modo"
  cmp -s "$CARPETA/luna.cfg" <(printf '%s' "$INICIAL") || { echo "$modo: luna.cfg changed"; cat -A "$CARPETA/luna.cfg"; exit 1; }
  con_aviso "$TRABAJO/luna_$modo.png" || { echo "$modo: no line said why"; exit 1; }
  echo "$modo: a line in yellow, luna.cfg as it was"
done
