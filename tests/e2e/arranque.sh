#!/usr/bin/env bash
# The real program under Xvfb and icewm, started in a program folder whose
# settings name "España": its main window appears, 404 x 282, with its title,
# and a screenshot is kept.
# Usage: arranque.sh <bin dir> <screenshot.png>
source "$(dirname "$0")/entorno_x.sh" "$1"
CAPTURA=$2

printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n' > "$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
PIDS+=($!)

id=$(esperar_ventana "$PATRON_PRINCIPAL")
geometria=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
[ "$geometria" = "$TAMANO_PRINCIPAL" ] || { echo "main window is $geometria, not $TAMANO_PRINCIPAL"; exit 1; }
sleep 1
import -window root "$CAPTURA"
echo "main window $geometria; screenshot in $CAPTURA"
