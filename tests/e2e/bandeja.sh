#!/usr/bin/env bash
# The real program in the notification area, under Xvfb and icewm. Start at
# login is on; the main window is closed with its close glyph while no tray
# and no window manager exist yet: the window stays on the screen and the
# program lives on; its icon docks when icewm's tray starts, the waiting
# window going into it, and again after the tray restarts; a right click opens its menu, a left
# button held down on it does nothing, releasing it brings the main window back,
# and a main window minimised meanwhile stays minimised. Screenshots of the tray and of the window brought back are kept.
# Usage: bandeja.sh <bin dir> <screenshot prefix>
source "$(dirname "$0")/entorno_x.sh" "$1"
CAPTURA=$2

arrancar_icewm() {
  icewm >/dev/null 2>&1 &
  ICEWM_PID=$!
  PIDS+=("$ICEWM_PID")
}
parar_icewm() {
  kill "$ICEWM_PID"
  while kill -0 "$ICEWM_PID" 2>/dev/null; do sleep 0.1; done
}

printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n[Inicio]\r\nActivado=1\r\n' > "$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
id=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 1

# No tray and no window manager, as at login before the panel is up: closed
# with the glyph, the main window has nowhere to go and stays on the screen.
parar_icewm
xdotool mousemove --window "$id" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
sleep 1.5
xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 ||
  { echo "closed with no tray and no window manager, the main window left the screen"; exit 1; }
kill -0 "$VOREL" || { echo "the program ended with the box ticked"; exit 1; }

# The tray comes: the icon docks, and the waiting main window goes into it.
arrancar_icewm
pos=$(esperar_icono)
for _ in $(seq 50); do xdotool search --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 || break; sleep 0.1; done
if xdotool search --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; then echo "the tray came and the main window did not go"; exit 1; fi
echo "docked at $pos when the tray started, and the waiting main window went into it"
parar_icewm
arrancar_icewm
pos=$(esperar_icono)
echo "docked again at $pos after the tray restarted"

x=$(echo "$pos" | cut -d+ -f2)
y=$(echo "$pos" | cut -d+ -f3)
xdotool mousemove $((x + 12)) $((y + 12))
sleep 2  # the tool-tip
import -window root "$CAPTURA-bandeja.png"
visible() { xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; }
# A right click opens the icon's menu and nothing else; Esc closes it. The
# left button held down does nothing; its release opens the main window.
ventanas() { xwininfo -root -children 2>/dev/null | awk '/\("vorel" / {print $1}' | sort; }
antes=$(ventanas)  # the tool-tip among them
xdotool click 3
menu=""
for _ in $(seq 30); do
  menu=$(comm -13 <(echo "$antes") <(ventanas) | head -n 1)
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || { echo "a right click on the icon opened no menu"; exit 1; }
xdotool key Escape
for _ in $(seq 30); do ventanas | grep -qx "$menu" || break; sleep 0.1; done
if ventanas | grep -qx "$menu"; then echo "Esc did not close the icon's menu"; exit 1; fi
if visible; then echo "the right click brought the main window back"; exit 1; fi
xdotool mousemove $((x + 12)) $((y + 12)) mousedown 1
sleep 1.5
if visible; then echo "the main window came back before the left button was released"; exit 1; fi
xdotool mouseup 1
for _ in $(seq 50); do visible && break; sleep 0.1; done
visible || { echo "releasing the left button on the icon did not bring the main window back"; exit 1; }
kill -0 "$VOREL" || { echo "the program ended"; exit 1; }
sleep 1
import -window root "$CAPTURA-vuelta.png"

# Minimised, the main window stays so when the icon is clicked again.
id=$(xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" | head -n 1)
xdotool mousemove --window "$id" "$PRINCIPAL_MINIMIZAR_X" "$PRINCIPAL_MINIMIZAR_Y" sleep 0.3 click 1
for _ in $(seq 50); do visible || break; sleep 0.1; done
if visible; then echo "the main window did not minimise"; exit 1; fi
xdotool mousemove $((x + 12)) $((y + 12)) sleep 0.3 click 1
sleep 1.5
if visible; then echo "a click on the icon restored the minimised main window"; exit 1; fi
import -window root "$CAPTURA-minimizada.png"
echo "the icon's left click brought the main window back, and left it minimised; screenshots $CAPTURA-*.png"
