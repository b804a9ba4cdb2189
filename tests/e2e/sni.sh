#!/usr/bin/env bash
# The real program in a StatusNotifierItem tray: a private session bus with a
# watcher and a host (sni_vigia.py), under Xvfb and an icewm without a tray
# of its own, so D-Bus is the only notification area. Start at login is on
# and the clock reads 21/12/2026 for the program (faketime).
# - Closed with its close glyph, the main window leaves an item "Selvora"
#   whose tool-tip names the next principal phase as the Moon's ephemeris
#   gives it for the saved country, whose icon comes in every size from 16 to
#   64 pixels, and whose context menu holds the tool-tip's text, greyed, then
#   "Mostrar Selvora", "La Luna hoy", the program's check items and "Salir".
# - A watcher that restarts gets the item back; one that starts after the
#   program, before or after the main window closed, gets it too.
# - Activate and "Mostrar Selvora" bring the main window back; a country
#   picked there moves the tool-tip's date, and the menu's first line with
#   it, once the window closes again.
# - "Salir" ends the program with status 0, still to start at login.
# - Closed while no watcher is there, the main window goes minimised to
#   icewm's taskbar; a watcher that comes then gets the item, and the window
#   goes into it.
# Usage: sni.sh <bin dir>
ICEWM_PREFERENCIAS='TaskBarEnableSystemTray=0'
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_sesion.sh"
EFEMERIDES="$(dirname "$0")/../calc/datos/fases_1900_2100.csv"
HOY='2026-12-21 12:00:00'  # UTC; the full moon after it is near 1:30 UT, the eve in America

# "d/m/yyyy  <name>": the first principal phase after $HOY in the ephemeris,
# on the local date of a country $1 hours from GMT; with $2, "H M", its
# local hour and minute instead.
fase_esperada() {
  python3 - "$EFEMERIDES" "$HOY" "$1" "$FASES_BANDEJA" ${2:+"$2"} <<'FIN'
import sys
from datetime import datetime, timedelta
archivo, hoy, horas = sys.argv[1], datetime.fromisoformat(sys.argv[2]), int(sys.argv[3])
nombres = dict(enumerate(sys.argv[4].split("|"), start=1))
for linea in open(archivo):
    if linea[0].isdigit():
        fase, jd_ut, _ = linea.split(",")
        instante = datetime(2000, 1, 1, 12) + timedelta(days=float(jd_ut) - 2451545)
        if instante > hoy:
            local = instante + timedelta(hours=horas)
            if len(sys.argv) > 5:
                print(local.hour, local.minute)
            else:
                print(f"{local.day}/{local.month}/{local.year}  {nombres[int(fase)]}")
            break
FIN
}
# The tool-tip also gives the phase's time, as the table writes it: the
# program's series lies within a few minutes of the ephemeris.
sin_hora() { sed -E 's/ [0-9]+hs [0-9]+min  /  /g'; }
hora_cerca() {  # <tool-tip> <hours from GMT>: its time within 5 minutes of the ephemeris's
  local h m
  [[ $1 =~ \ ([0-9]+)hs\ ([0-9]+)min\ \  ]] || { echo "the tool-tip '$1' has no time"; exit 1; }
  read -r h m < <(fase_esperada "$2" hora)
  local diferencia=$(((BASH_REMATCH[1] * 60 + BASH_REMATCH[2]) - (h * 60 + m)))
  ((diferencia >= -5 && diferencia <= 5)) || { echo "the tool-tip '$1' is $diferencia minutes from the ephemeris"; exit 1; }
}
ESPANA=$(fase_esperada 2)
GUATEMALA=$(fase_esperada -6)
[ "$ESPANA" != "$GUATEMALA" ] || { echo "$HOY gives one date in both countries: pick another"; exit 1; }

arrancar_bus
LIBFAKETIME=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
arrancar_vorel() {
  FAKETIME="@$HOY" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$LIBFAKETIME" \
    "$CARPETA/vorel" >>"$TRABAJO/vorel.log" 2>&1 &
  VOREL=$!
  PIDS+=("$VOREL")
  VENTANA=$(esperar_ventana "$PATRON_PRINCIPAL")
  sleep 0.5
}
visible() { xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; }
cerrar_ventana() {
  xdotool mousemove --window "$VENTANA" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
  for _ in $(seq 50); do visible || break; sleep 0.1; done
  if visible; then echo "the main window did not close"; exit 1; fi
  kill -0 "$VOREL" || { echo "the program ended with start at login ticked"; exit 1; }
}
esperar_vuelta() {  # $1: what brought it back
  for _ in $(seq 50); do visible && break; sleep 0.1; done
  visible || { echo "$1 did not bring the main window back"; exit 1; }
  VENTANA=$(xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" | head -n 1)
  sleep 0.5
}
# Waits for the tool-tip $2 on item $1: the program refreshes it every second.
esperar_tip() {
  local tip=""
  for _ in $(seq 50); do
    tip=$(vigia describir "$1" | sed -n 's/^ToolTip=//p' | sin_hora)
    [ "$tip" = "$2" ] && return 0
    sleep 0.1
  done
  echo "the tool-tip reads '$tip', not '$2'"
  exit 1
}
ajuste() { tr -d '\r' <"$CARPETA/luna.cfg" | grep -qx "$1"; }
AUTOARRANQUE="$XDG_CONFIG_HOME/autostart/vorel.desktop"

printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n[Inicio]\r\nActivado=1\r\n' >"$CARPETA/luna.cfg"

# The watcher first, as on a desktop.
arrancar_vigia
arrancar_vorel
cerrar_ventana
item=$(esperar_elementos 1)
descripcion=$(vigia describir "$item")
hora_cerca "$(sed -n 's/^ToolTip=//p' <<<"$descripcion")" 2
descripcion=$(sin_hora <<<"$descripcion")
# The sizes: IconoBandeja's in ui/anfitrion_bandeja.cpp, less those over 64 pixels, which Qt leaves out.
esperado="Id=$NOMBRE_PROGRAMA
Title=$NOMBRE_PROGRAMA
ToolTip=$ESPANA
IconPixmap=16 22 24 32 44 48 64"
[ "$(grep -v '^Menu' <<<"$descripcion")" = "$esperado" ] ||
  { echo "the item is"; echo "$descripcion"; echo "expected"; echo "$esperado"; exit 1; }
# In this order: the tool-tip's line, greyed, first.
menu=$(sed -n 's/^Menu=//p' <<<"$descripcion")
[ "$menu" = "$ESPANA|$MENU_MOSTRAR|$MENU_LUNA_HOY|$MENU_OPCIONES|$MENU_SALIR" ] || { echo "the context menu holds '$menu'"; exit 1; }
inactivas=$(sed -n 's/^MenuInactivas=//p' <<<"$descripcion")
[ "$inactivas" = "$ESPANA" ] || { echo "the context menu's greyed entries are '$inactivas'"; exit 1; }
echo "item $item: $ESPANA, menu $menu, greyed $inactivas"

parar_vigia
arrancar_vigia
item=$(esperar_elementos 1)
echo "registered again with the restarted watcher: $item"

vigia activar "$item"
esperar_vuelta "Activate"
# Another country, picked as a person does: the list opens, a name typed, Enter.
xdotool mousemove --window "$VENTANA" "$PRINCIPAL_PAIS_X" "$PRINCIPAL_PAIS_Y" sleep 0.3 click 1
sleep 0.5
xdotool type --delay 60 "Guatemala"
xdotool key Return
for _ in $(seq 30); do ajuste 'Pais=Guatemala' && break; sleep 0.1; done
ajuste 'Pais=Guatemala' || { echo "picking Guatemala did not reach luna.cfg"; exit 1; }
cerrar_ventana
item=$(esperar_elementos 1)
esperar_tip "$item" "$GUATEMALA"
menu=$(vigia describir "$item" | sed -n 's/^Menu=//p' | sin_hora)
[ "$menu" = "$GUATEMALA|$MENU_MOSTRAR|$MENU_LUNA_HOY|$MENU_OPCIONES|$MENU_SALIR" ] || { echo "after Guatemala the context menu holds '$menu'"; exit 1; }
echo "after Guatemala was picked: $GUATEMALA, in the tool-tip and the menu"

vigia menu "$item" "$MENU_MOSTRAR"
esperar_vuelta '"Mostrar Selvora"'
cerrar_ventana
item=$(esperar_elementos 1)
[ -f "$AUTOARRANQUE" ] || { echo "no autostart entry with start at login ticked"; exit 1; }
vigia menu "$item" "$MENU_SALIR"
for _ in $(seq 50); do kill -0 "$VOREL" 2>/dev/null || break; sleep 0.1; done
kill -0 "$VOREL" 2>/dev/null && { echo '"Salir" did not end the program'; exit 1; }
estado=0
wait "$VOREL" || estado=$?
[ "$estado" = 0 ] || { echo '"Salir" ended the program with status '"$estado"; exit 1; }
ajuste 'Activado=1' || { echo '"Salir" changed start at login in luna.cfg'; cat "$CARPETA/luna.cfg"; exit 1; }
[ -f "$AUTOARRANQUE" ] || { echo '"Salir" removed the autostart entry'; exit 1; }
esperar_elementos 0 >/dev/null
echo '"Mostrar Selvora" and "Salir" answered; status 0, start at login kept'

# A watcher that starts after the program, while the main window is up.
parar_vigia
arrancar_vorel
arrancar_vigia
cerrar_ventana
item=$(esperar_elementos 1)
esperar_tip "$item" "$GUATEMALA"
echo "watcher started before the window closed: $item"
kill "$VOREL"
wait "$VOREL" 2>/dev/null || true

# And one that starts only once the program waits with no tray at all: the
# closed main window waits minimised on icewm's taskbar, then goes into the tray.
parar_vigia
arrancar_vorel
cerrar_ventana
sleep 2
xprop -id "$VENTANA" WM_STATE | grep -q 'window state: Iconic' ||
  { echo "closed with no tray, the main window is not minimised: $(xprop -id "$VENTANA" WM_STATE 2>&1)"; exit 1; }
xprop -id "$VENTANA" _NET_WM_STATE | grep -q SKIP_TASKBAR &&
  { echo "closed with no tray, the minimised main window is off the taskbar"; exit 1; }
arrancar_vigia
item=$(esperar_elementos 1)
esperar_tip "$item" "$GUATEMALA"
for _ in $(seq 30); do xdotool search --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 &&
  { echo "the watcher came and the minimised main window is still there"; exit 1; }
echo "watcher started after the window closed: $item, and the window waiting on the taskbar went into it"
