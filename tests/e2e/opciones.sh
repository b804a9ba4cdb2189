#!/usr/bin/env bash
# The menus' check items as a screen reader and a keyboard user meet them:
# the real program under Xvfb and icewm, on the accessibility bus
# (opciones.py). With the day-before notice saved on: the main window's
# menu, opened with Shift+F10, lists the three choices as check boxes ticked
# as saved; Down, Down and Enter tick "Avisar al llegar cada fase"; opened
# again, the day before is unticked through its accessible Toggle. Closed
# into icewm's tray, the icon's menu (a right click) holds "Mostrar Selvora",
# the same three, ticked as now saved, and "Salir"; its Toggle unticks one.
# Each change is in luna.cfg at once.
# Usage: opciones.sh <bin dir>
set -euo pipefail
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_accesible.sh"
arrancar_bus_accesible

printf '[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Argentina\r\n[Avisos]\r\nDiaAntes=1\r\n' >"$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
VENTANA=$(esperar_ventana "$PATRON_PRINCIPAL")

opciones() {
  TITULO_PRINCIPAL=$TITULO_PRINCIPAL TITULO_CONSULTA=$TITULO_CONSULTA TITULO_AYUDA=$TITULO_AYUDA \
    CFG="$CARPETA/luna.cfg" OPCIONES="$MENU_OPCIONES" MOSTRAR="$MENU_MOSTRAR" LUNA_HOY="$MENU_LUNA_HOY" SALIR="$MENU_SALIR" \
    /usr/bin/python3 "$(dirname "$0")/opciones.py" "$VOREL" "$@"
}
estado=0
opciones ventana "$VENTANA" || estado=$?
if [ "$estado" = 0 ]; then
  xdotool mousemove --window "$VENTANA" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
  opciones bandeja "$(esperar_icono)" || estado=$?
fi
for b in $BUS_A11Y; do PIDS+=($(hijos "$b")); done
if [ "$estado" != 0 ]; then
  echo "the menus' check items are not what a screen reader or the keyboard should find"
  exit 1
fi
echo "both menus' check items read, ticked and unticked by keyboard and through AT-SPI; \"La Luna hoy\" opened from the Moon picture's press action and from the tray menu"
