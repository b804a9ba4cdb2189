#!/usr/bin/env bash
# Screenshots of the main window and the date query window for the README,
# taken from the real program under Xvfb and icewm.
# Usage: scripts/capturas.sh [build dir]   (writes docs/ventana_principal.png and docs/consulta.png)
set -euo pipefail
RAIZ=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath "${1:-build}")
source "$RAIZ/tests/e2e/entorno_x.sh" "$BUILD/bin"

printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' > "$CARPETA/luna.cfg"
"$CARPETA/vorel" >/dev/null 2>&1 &
PIDS+=($!)
id=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 1
import -window "$id" "$RAIZ/docs/ventana_principal.png"

# "Calcular Fase...", then a date typed as a person would.
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove $((X + PRINCIPAL_CALCULAR_FASE_X)) $((Y + PRINCIPAL_CALCULAR_FASE_Y)) click 1
consulta=$(esperar_ventana "$PATRON_CONSULTA")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$consulta")"
xdotool mousemove $((X + CONSULTA_FECHA_X)) $((Y + CONSULTA_FECHA_Y)) click 1
xdotool type --delay 30 "21/1/2004"
xdotool mousemove $((X + CONSULTA_CALCULAR_X)) $((Y + CONSULTA_CALCULAR_Y)) click 1
sleep 0.3
xdotool mousemove $((X + CONSULTA_FRANJA_X)) $((Y + CONSULTA_FRANJA_Y))  # over the bare title strip: all lights out
sleep 0.5
import -window "$consulta" "$RAIZ/docs/consulta.png"
echo "docs/ventana_principal.png and docs/consulta.png written"
