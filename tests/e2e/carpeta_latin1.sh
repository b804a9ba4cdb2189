#!/usr/bin/env bash
# The program copied into a folder whose name is Latin-1, not UTF-8 (an old
# archive's "Programación"), used with the keyboard as a person would: it
# starts, finds its manual there, keeps its settings there, and a tick in
# "Ejecutar automáticamente al iniciar la sesión", which no autostart entry can
# name, leaves the box unticked with no entry and nothing saved for it.
# Usage: carpeta_latin1.sh <bin dir> <screenshot.png>
source "$(dirname "$0")/entorno_x.sh" "$1"
CAPTURA=$2
LATIN1="$TRABAJO/Programaci"$'\xf3'"n"
mkdir "$LATIN1"
cp "$CARPETA"/* "$LATIN1/"
printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' >"$LATIN1/luna.cfg"
"$LATIN1/vorel" >"$TRABAJO/vorel.log" 2>&1 &
PIDS+=($!)

teclas() { xdotool key --delay 80 "$@"; sleep 0.5; }
id=$(esperar_ventana "$PATRON_PRINCIPAL")
sleep 0.5
xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
sleep 0.3

# The country list has the focus: the next country down is saved at once.
teclas Down
grep -q $'^Pais=Brasil\r$' "$LATIN1/luna.cfg" || { echo "the country was not saved in the program folder:"; cat -A "$LATIN1/luna.cfg"; exit 1; }

# The offset box, then the check box: Space ticks it, and it unticks again.
# The box's square on the screen is the same before and after.
teclas Tab Tab
import -window "$id" -crop "$PRINCIPAL_CASILLA_CUADRO" +repage "$TRABAJO/antes.png"
teclas space
import -window "$id" "$CAPTURA"
convert "$CAPTURA" -crop "$PRINCIPAL_CASILLA_CUADRO" +repage "$TRABAJO/despues.png"
if grep -q 'Activado' "$LATIN1/luna.cfg"; then echo "the refused tick was saved"; exit 1; fi
if [ -e "$XDG_CONFIG_HOME/autostart/vorel.desktop" ]; then echo "an autostart entry was written"; exit 1; fi
diferencia=$(compare -metric AE "$TRABAJO/antes.png" "$TRABAJO/despues.png" null: 2>&1 || true)
[ "$diferencia" = 0 ] || { echo "the box changed on the screen ($diferencia pixels): it shows a tick"; exit 1; }

# "Ayuda" is the second stop after the check box.
teclas Tab Tab Return
esperar_ventana "$PATRON_AYUDA" >/dev/null
echo "country saved and help opened in the Latin-1 folder; the tick refused, the box unticked"
