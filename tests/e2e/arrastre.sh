#!/usr/bin/env bash
# Dragging the main window by its bare surface under a real window manager:
# the window follows the pointer while the left button is down, the grabbed
# point under it from the first step on, and stays where it was left once the
# button is up. A lit glyph goes out when the pointer leaves the window
# straight from it, past the window's edge.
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

# The close glyph lit under the pointer, then the pointer straight up off the
# window: the glyph looks as it did before.
eval "$(xdotool getwindowgeometry --shell "$id")"
glifo() {  # <name>: a screenshot of the close glyph
  import -window root "$TRABAJO/pantalla_$1.png"
  convert "$TRABAJO/pantalla_$1.png" -crop "20x20+$((X + PRINCIPAL_CERRAR_X - 10))+$((Y + PRINCIPAL_CERRAR_Y - 10))" +repage "$TRABAJO/glifo_$1.png"
}
distintos() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
glifo apagado
xdotool mousemove $((X + PRINCIPAL_CERRAR_X)) $((Y + PRINCIPAL_CERRAR_Y)); sleep 0.4
glifo encendido
xdotool mousemove $((X + PRINCIPAL_CERRAR_X)) $((Y - 30)); sleep 0.4
glifo fuera
[ "$(distintos "$TRABAJO/glifo_apagado.png" "$TRABAJO/glifo_encendido.png")" -gt 20 ] ||
  { echo "the close glyph did not light up under the pointer"; exit 1; }
[ "$(distintos "$TRABAJO/glifo_apagado.png" "$TRABAJO/glifo_fuera.png")" = 0 ] ||
  { echo "the close glyph stayed lit after the pointer left the window"; exit 1; }
echo "dragged from $inicio to $soltada, and it stayed there; the glyph's light went out with the pointer"
