#!/usr/bin/env bash
# The real program on a bare X server: no window manager, so no taskbar, and
# no notification area, then a StatusNotifierItem watcher on a private bus.
# Start at login is on. Closed with its close glyph, the main window has
# nowhere to go: it stays on the screen and the program runs on. A second
# start finds that program and ends, leaving one. Once a watcher comes, the
# icon is there and the main window goes into it.
# Usage: sin_gestor.sh <bin dir> [screenshot.png]
SIN_GESTOR_VENTANAS=1
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_sesion.sh"
CAPTURA=${2:-}

fallar() {
  echo "$*"
  echo "--- the program's output:"
  cat "$TRABAJO/vorel.log" 2>/dev/null || true
  exit 1
}
visible() { xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; }
existe() { xdotool search --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; }

arrancar_bus
printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n[Inicio]\r\nActivado=1\r\n' >"$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
VENTANA=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 0.5

xdotool mousemove --window "$VENTANA" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
sleep 1.5
kill -0 "$VOREL" 2>/dev/null || fallar "closed with start at login on, the program ended"
visible || fallar "closed with no taskbar and no notification area, the main window left the screen"
# The screen still shows the panel: most of it is not the bare root's black.
import -window root "$TRABAJO/pantalla.png"
eval "$(xdotool getwindowgeometry --shell "$VENTANA")"
convert "$TRABAJO/pantalla.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$TRABAJO/panel.png"
negro=$(convert "$TRABAJO/panel.png" -fuzz 2% -fill white +opaque black -format '%[fx:100*(1-mean)]' info:)
[ "${negro%%.*}" -lt 90 ] || fallar "where the main window is, ${negro}% of the screen is black"
[ -n "$CAPTURA" ] && cp "$TRABAJO/pantalla.png" "$CAPTURA"
echo "closed with nowhere to go: the main window stays on the screen at $X,$Y, the program runs"

# A second start finds the running program, brings its window forward and ends.
timeout 10 "$CARPETA/vorel" >"$TRABAJO/segundo.log" 2>&1 || fallar "the second start failed: $(cat "$TRABAJO/segundo.log")"
[ "$(procesos_vorel | wc -l)" = 1 ] || fallar "$(procesos_vorel | wc -l) programs run after a second start"
visible || fallar "after a second start the main window is not on the screen"
echo "a second start found the program: one runs, its window on the screen"

# Closed again, then a tray comes: the icon is there and the window goes.
VENTANA=$(esperar_ventana "$PATRON_PRINCIPAL")
xdotool mousemove --window "$VENTANA" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
sleep 1
visible || fallar "closed again, the main window left the screen before any tray came"
arrancar_vigia
item=$(esperar_elementos 1) || fallar "no item in the watcher that came"
for _ in $(seq 30); do existe || break; sleep 0.1; done
existe && fallar "the tray came and the main window is still there"
kill -0 "$VOREL" 2>/dev/null || fallar "the program ended when the tray came"
echo "a watcher came: item $item, and the main window went into it"
echo "a bare X server on $DISPLAY: all checks passed"
