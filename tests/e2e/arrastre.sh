#!/usr/bin/env bash
# Dragging the main window by its bare surface under a real window manager:
# the window follows the pointer while the left button is down, the grabbed
# point under it from the first step on, and stays where it was left once the
# button is up.
# Usage: arrastre.sh <bin dir>
source "$(dirname "$0")/entorno_x.sh" "$1"

"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
PIDS+=($!)
id=$(esperar_ventana "$PATRON_PRINCIPAL")
lugar() { xdotool getwindowgeometry "$id" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'; }
eval "$(xdotool getwindowgeometry --shell "$id")"
inicio=$(lugar)

# Grab the title strip, move in small steps as a hand does, let go.
xdotool mousemove $((X + PRINCIPAL_FRANJA_X)) $((Y + PRINCIPAL_FRANJA_Y)); sleep 0.2
xdotool mousedown 1; sleep 0.2
for i in $(seq 10); do
  xdotool mousemove $((X + PRINCIPAL_FRANJA_X + i * 10)) $((Y + PRINCIPAL_FRANJA_Y + i * 8)); sleep 0.05
done
sleep 0.3
xdotool mouseup 1; sleep 0.5
soltada=$(lugar)
[ "$soltada" = "$((X + 100)),$((Y + 80))" ] || { echo "dragged 100,80 from $inicio, the window is at $soltada"; exit 1; }

# With the button up, moving the pointer must leave the window alone.
xdotool mousemove 5 5; sleep 0.2; xdotool mousemove 600 500; sleep 0.5
despues=$(lugar)
[ "$despues" = "$soltada" ] || { echo "the window kept following the pointer: $soltada -> $despues"; exit 1; }
echo "dragged from $inicio to $soltada, and it stayed there"
