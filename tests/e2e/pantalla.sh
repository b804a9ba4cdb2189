#!/usr/bin/env bash
# The program and its display. Started with no display it can open (DISPLAY
# naming no X server, or empty, and no Wayland), it ends with status 1 and one
# Spanish line, with no abort; "--fases" answers with no display at all.
# Running when its X server ends, it ends at once, its settings whole and no
# temporary file left.
# Usage: pantalla.sh <bin dir>
source "$(dirname "$0")/entorno_x.sh" "$1"
printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' >"$CARPETA/luna.cfg"
ajustes=$(cat "$CARPETA/luna.cfg")

# A display number with no server behind it.
libre=200
while [ -e "/tmp/.X11-unix/X$libre" ]; do libre=$((libre + 1)); done
for pantalla in ":$libre" ""; do
  estado=0
  env -u WAYLAND_DISPLAY DISPLAY="$pantalla" "$CARPETA/vorel" >"$TRABAJO/salida" 2>"$TRABAJO/errores" || estado=$?
  [ "$estado" = 1 ] || { echo "DISPLAY='$pantalla': status $estado, not 1"; cat "$TRABAJO/errores"; exit 1; }
  [ "$(wc -l <"$TRABAJO/errores")" = 1 ] && grep -q '^No se puede abrir la pantalla' "$TRABAJO/errores" || {
    echo "DISPLAY='$pantalla': standard error is not one Spanish line:"
    cat "$TRABAJO/errores"
    exit 1
  }
  [ ! -s "$TRABAJO/salida" ] || { echo "DISPLAY='$pantalla': something on standard output"; exit 1; }
  echo "DISPLAY='$pantalla': $(cat "$TRABAJO/errores")"
done

# At a terminal with no display at all, the phases still come.
# The first line: kEnero2004 of tests/ui/ventana_consulta_test.cpp, worked out by hand from the phase series.
estado=0
env -u DISPLAY -u WAYLAND_DISPLAY "$CARPETA/vorel" --fases 1/1/2004 --gmt -3 >"$TRABAJO/salida" 2>"$TRABAJO/errores" || estado=$?
[ "$estado" = 0 ] && [ ! -s "$TRABAJO/errores" ] && [ "$(head -n 1 "$TRABAJO/salida")" = "Llena  7/1/2004  12hs 42min" ] || {
  echo "--fases without a display: status $estado"; cat "$TRABAJO/salida" "$TRABAJO/errores"; exit 1; }
lineas=$(wc -l <"$TRABAJO/salida")
estado=0
env -u DISPLAY "$CARPETA/vorel" --fases 1/13/2004 >"$TRABAJO/salida" 2>"$TRABAJO/errores" || estado=$?
[ "$estado" = 2 ] && [ ! -s "$TRABAJO/salida" ] && [ "$(wc -l <"$TRABAJO/errores")" = 1 ] || {
  echo "--fases with a bad date: status $estado"; cat "$TRABAJO/salida" "$TRABAJO/errores"; exit 1; }
echo "--fases without a display: $lineas lines; a bad date: $(cat "$TRABAJO/errores")"

# The X server ends under the running program.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$TRABAJO/numero" >/dev/null 2>&1 &
xvfb=$!
PIDS+=("$xvfb")
for _ in $(seq 50); do [ -s "$TRABAJO/numero" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$TRABAJO/numero")" "$CARPETA/vorel" >/dev/null 2>"$TRABAJO/errores" &
vorel=$!
PIDS+=("$vorel")
DISPLAY=":$(cat "$TRABAJO/numero")" xdotool search --sync --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null
kill "$xvfb"
for _ in $(seq 50); do kill -0 "$vorel" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$vorel" 2>/dev/null; then echo "still running 5 s after its display ended"; exit 1; fi
estado=0
wait "$vorel" || estado=$?
[ "$estado" -lt 128 ] || { echo "ended by signal $((estado - 128))"; exit 1; }
[ "$(cat "$CARPETA/luna.cfg")" = "$ajustes" ] || { echo "settings changed"; exit 1; }
if ls "$CARPETA" | grep -q '\.tmp$'; then echo "temporary file left"; exit 1; fi
echo "display ended: the program ended with status $estado, settings whole"
