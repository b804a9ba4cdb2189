#!/usr/bin/env bash
# The real program under Xvfb and icewm with the keyboard alone, as a person
# without a mouse uses it: Tab to "Calcular Fase..." and Enter opens the date
# window; a date typed there and Enter fills the table; Tab to "Salir" and
# Space brings the main window back; Tab to "Acerca de..." and Enter opens the
# About box, Enter closes it; "Ayuda" opens the help, Esc closes it. F1 opens
# the help from either window; Esc in the date window is "Salir". The Moon
# picture opens "La Luna hoy", where a city typed is saved and Esc closes. A
# screenshot of the date window, filled by keyboard, is kept.
# Usage: teclado.sh <bin dir> <screenshot.png>
source "$(dirname "$0")/entorno_x.sh" "$1"
CAPTURA=$2

printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' > "$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
PIDS+=($!)

# Keys to the window that has the focus, as a keyboard sends them.
teclas() { xdotool key --delay 80 "$@"; sleep 0.4; }
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
esperar_sin_ventana() {
  for _ in $(seq 50); do visible "$1" || return 0; sleep 0.1; done
  echo "$2"; exit 1
}
enfocar() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; sleep 0.3; }

id=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 0.5
enfocar "$id"
# From the country list: the offset box, the check box, then "Calcular Fase...".
teclas Tab Tab Tab Return
consulta=$(esperar_ventana "$PATRON_CONSULTA")
esperar_sin_ventana "$PATRON_PRINCIPAL" "Enter on \"Calcular Fase...\" did not replace the main window"
enfocar "$consulta"
# The date box has the focus; Enter there calculates.
xdotool type --delay 60 "1/1/2004"
teclas Return
import -window "$consulta" "$CAPTURA"
# The table's first row, read from the screen: "Llena 7/1/2004 12hs 42min" at
# GMT-3 is cyan text on black where it was black before.
eval "$(xdotool getwindowgeometry --shell "$consulta")"
cian=$(convert "$CAPTURA" -crop "$CONSULTA_FILAS" +repage -fill black -fuzz 30% +opaque '#00ffff' -format '%[fx:mean>0?1:0]' info:)
[ "$cian" = 1 ] || { echo "Enter in the date box left the table empty"; exit 1; }

# Date box -> country -> offset -> "Calcular" -> "Salir": Space presses it.
teclas Tab Tab Tab Tab space
id=$(esperar_ventana "$PATRON_PRINCIPAL")
esperar_sin_ventana "$PATRON_CONSULTA" "Space on \"Salir\" did not bring the main window back"
enfocar "$id"

# "Acerca de..." is the fifth stop after the country list; Enter opens it,
# and Enter closes it again.
teclas Tab Tab Tab Tab Tab Return
acerca=$(esperar_ventana "$PATRON_ACERCA")
enfocar "$acerca"
teclas Return
esperar_sin_ventana "$PATRON_ACERCA" "Enter did not close the About box"

# Back in the main window the focus is still on "Acerca de...": "Ayuda" is
# one stop back. Then Esc in the help.
enfocar "$id"
teclas shift+Tab Return
ayuda=$(esperar_ventana "$PATRON_AYUDA")
enfocar "$ayuda"
teclas Escape
esperar_sin_ventana "$PATRON_AYUDA" "Esc did not close the help"

# F1 opens the help from the main window, with the focus on a button.
enfocar "$id"
teclas F1
ayuda=$(esperar_ventana "$PATRON_AYUDA")
enfocar "$ayuda"
teclas Escape
esperar_sin_ventana "$PATRON_AYUDA" "Esc did not close the help opened by F1"

# "Calcular Fase..." is one stop back from "Ayuda". In the date window F1
# opens the help from the date box, and Esc there is "Salir".
enfocar "$id"
teclas shift+Tab Return
consulta=$(esperar_ventana "$PATRON_CONSULTA")
esperar_sin_ventana "$PATRON_PRINCIPAL" "Enter on \"Calcular Fase...\" did not replace the main window"
enfocar "$consulta"
teclas F1
ayuda=$(esperar_ventana "$PATRON_AYUDA")
enfocar "$ayuda"
teclas Escape
esperar_sin_ventana "$PATRON_AYUDA" "Esc did not close the help opened by F1 in the date window"
visible "$PATRON_CONSULTA" || { echo "Esc in the help closed the date window too"; exit 1; }
enfocar "$consulta"
teclas Escape
esperar_ventana "$PATRON_PRINCIPAL" >/dev/null
esperar_sin_ventana "$PATRON_CONSULTA" "Esc in the date window did not bring the main window back"

# Back in a new main window the country list has the focus; the Moon is one
# stop back, and Enter there opens "La Luna hoy", its place box in focus: a
# city typed and Enter is the place saved. Esc closes it.
id=$(esperar_ventana "$PATRON_PRINCIPAL")
enfocar "$id"
teclas shift+Tab Return
luna=$(esperar_ventana "$PATRON_LUNA_HOY")
enfocar "$luna"
xdotool type --delay 60 "rosario"
teclas Return
for _ in $(seq 30); do grep -q $'^Nombre=Rosario\r$' "$CARPETA/luna.cfg" && break; sleep 0.1; done
grep -q $'^Nombre=Rosario\r$' "$CARPETA/luna.cfg" || { echo "\"rosario\" and Enter in \"La Luna hoy\" saved no place"; cat "$CARPETA/luna.cfg"; exit 1; }
teclas Escape
esperar_sin_ventana "$PATRON_LUNA_HOY" "Esc did not close \"La Luna hoy\""
echo "both windows, the About box, the help and \"La Luna hoy\" used with the keyboard alone; screenshot in $CAPTURA"
