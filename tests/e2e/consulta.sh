#!/usr/bin/env bash
# The date query window in the real program under Xvfb and icewm, driven as a
# person would: "Calcular Fase..." on the main window opens it in the main
# window's place, with a prompt in its yellow line; a date typed straight away
# and "Calcular" fill the table; a date that is not one leaves the table as it
# was and shows a message; "Salir" brings the main window back where it was.
# Dragging it by the title strip moves it with the pointer from the first step
# and ends when the button comes up. Screenshots are kept.
# Usage: consulta.sh <bin dir> <screenshot prefix>
source "$(dirname "$0")/entorno_x.sh" "$1"
PREFIJO=$2

printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' > "$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
PIDS+=($!)

id=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$id")"
PRINCIPAL="$X,$Y"
xdotool mousemove $((X + PRINCIPAL_CALCULAR_FASE_X)) $((Y + PRINCIPAL_CALCULAR_FASE_Y)) click 1

id=$(esperar_ventana "$PATRON_CONSULTA")
sleep 0.5
if xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; then
  echo "the main window is still there"; exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "${WIDTH}x${HEIGHT}" = "$TAMANO_CONSULTA" ] || { echo "date query window is ${WIDTH}x${HEIGHT}"; exit 1; }
[ "$X,$Y" = "$PRINCIPAL" ] || { echo "the date window opened at $X,$Y, the main window was at $PRINCIPAL"; exit 1; }

# A region of the window, WIDTHxHEIGHT+X+Y inside it, from a screenshot of the whole screen.
recorte() {  # <screenshot> <region> <out>
  local tamano=${2%%+*} lugar=${2#*+}
  convert "$1" -crop "$tamano+$((X + ${lugar%+*}))+$((Y + ${lugar#*+}))" +repage "$3"
}
distintos() {  # number of differing pixels of two pictures
  compare -metric AE "$1" "$2" null: 2>&1 || true
}
foto() {  # <name>: screenshot, the phase table and the message strip
  import -window root "$PREFIJO$1.png"
  recorte "$PREFIJO$1.png" "$CONSULTA_TABLA" "$TRABAJO/tabla_$1.png"
  recorte "$PREFIJO$1.png" "$CONSULTA_AVISO" "$TRABAJO/aviso_$1.png"
}

# Dragged by its title strip, it moves with the pointer and stays where the
# button came up, however the pointer moves afterwards.
ANTES_X=$X ANTES_Y=$Y
xdotool mousemove $((X + CONSULTA_FRANJA_X)) $((Y + CONSULTA_FRANJA_Y)) mousedown 1
for _ in $(seq 10); do xdotool mousemove_relative 4 3; sleep 0.05; done
xdotool mouseup 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$id")"
SOLTADA="$X,$Y"
# The grabbed point stays under the pointer, the first step included.
[ "$SOLTADA" = "$((ANTES_X + 40)),$((ANTES_Y + 30))" ] ||
  { echo "dragged 40,30 from $ANTES_X,$ANTES_Y, the window is at $SOLTADA"; exit 1; }
xdotool mousemove_relative 60 60
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "$X,$Y" = "$SOLTADA" ] || { echo "the window kept following the pointer: $SOLTADA -> $X,$Y"; exit 1; }
CALCULAR_X=$((X + CONSULTA_CALCULAR_X)) CALCULAR_Y=$((Y + CONSULTA_CALCULAR_Y))

foto vacia
# Before the first result the yellow line is not empty: it says what to do.
amarillo=$(convert "$TRABAJO/aviso_vacia.png" -fill black -fuzz 25% +opaque '#ffff40' -format '%[fx:mean>0?1:0]' info:)
[ "$amarillo" = 1 ] || { echo "the yellow line is empty before the first result"; exit 1; }
# The date box has the keyboard as soon as the window opens.
xdotool type --delay 40 "05/03/2004"
xdotool mousemove "$CALCULAR_X" "$CALCULAR_Y" click 1
sleep 0.8
foto calculada
[ "$(distintos "$TRABAJO/tabla_vacia.png" "$TRABAJO/tabla_calculada.png")" -gt 500 ] ||
  { echo "Calcular did not fill the table"; exit 1; }

xdotool key ctrl+a
xdotool type --delay 40 "31/2/2004"
xdotool mousemove "$CALCULAR_X" "$CALCULAR_Y" click 1
sleep 0.8
foto mala
[ "$(distintos "$TRABAJO/tabla_calculada.png" "$TRABAJO/tabla_mala.png")" = 0 ] ||
  { echo "a date that is not one changed the table"; exit 1; }
[ "$(distintos "$TRABAJO/aviso_calculada.png" "$TRABAJO/aviso_mala.png")" -gt 50 ] ||
  { echo "no message for a date that is not one"; exit 1; }

xdotool mousemove $((X + CONSULTA_SALIR_X)) $((Y + CONSULTA_SALIR_Y)) click 1
id=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 0.5
if xdotool search --onlyvisible --name "$PATRON_CONSULTA" >/dev/null 2>&1; then
  echo "the date query window is still there"; exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "$X,$Y" = "$PRINCIPAL" ] || { echo "the main window came back at $X,$Y, not where it was ($PRINCIPAL)"; exit 1; }
echo "date query window opened in the main window's place, calculated, refused 31/2/2004, handed back; screenshots ${PREFIJO}*.png"
