#!/usr/bin/env bash
# The program as a screen reader sees it: a private session bus with
# at-spi2-core's accessibility bus on it, under Xvfb and icewm, and
# accesible.py reading and pressing the controls through AT-SPI alone. The
# launcher is started with accessibility on (org.a11y.Status.IsEnabled), which
# is what turns on Qt's bridge: no QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
# With the clock on 1/1/2004 and Argentina saved, the main window must show
# its buttons with their captions and a Press action, the country list, the
# offset box and the start-at-login box by their captions, the Moon's picture
# named by what it shows, and the phase table of tests/ui/ventana_consulta_test.cpp's
# kEnero2004 read row by row, with no design-time "LabelN" name and no
# background panel in the way. "Calcular Fase..." pressed through AT-SPI must
# open the date window, where a date and an offset set through EditableText
# and "Calcular" pressed must fill the same table and name the picture after
# the date. Every window must be a frame by its title (the help too, opened
# by pressing "Ayuda"), with no blank label and no nameless picture, read in
# the order the eye takes; and an unreadable date must bring the message line
# as an alert that shows, which the script hears as an event on the bus.
# Usage: accesible.sh <bin dir>
set -euo pipefail
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_accesible.sh"
AYUDANTE="$(dirname "$0")/accesible.py"
TABLA="$(dirname "$0")/../ui/ventana_consulta_test.cpp"

arrancar_bus_accesible

printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' >"$CARPETA/luna.cfg"
LIBFAKETIME=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
TZ=UTC FAKETIME='@2004-01-01 12:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$LIBFAKETIME" \
  "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
esperar_ventana "$PATRON_PRINCIPAL" >/dev/null

estado=0
TITULO_PRINCIPAL=$TITULO_PRINCIPAL TITULO_CONSULTA=$TITULO_CONSULTA TITULO_AYUDA=$TITULO_AYUDA \
  /usr/bin/python3 "$AYUDANTE" "$VOREL" "$TABLA" || estado=$?
for b in $BUS_A11Y; do PIDS+=($(hijos "$b")); done
if [ "$estado" != 0 ]; then
  echo "a screen reader misses what is listed above"
  exit 1
fi
echo "both windows read and driven through AT-SPI"
