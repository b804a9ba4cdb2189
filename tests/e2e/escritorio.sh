# shellcheck shell=bash
# Shared by the runs on real Wayland desktops with Xwayland, through
# kwin_sesion.sh and gnome_sesion.sh: a temporary home and runtime folder,
# private buses, a program folder, the checks every desktop must pass,
# clean-up on exit, and what the tests know of the program's windows
# (ventanas_selvora.sh).
#
# The desktop's session script starts its compositor, sets DISPLAY and
# WAYLAND_DISPLAY, and defines, before it calls comprobar_escritorio:
#   consultar        the compositor's own view: "area|x|y|width|height" (the
#                    work area), then one line per window from the bottom of
#                    the stack up: "title|x|y|width|height|above|skip-taskbar|active"
#                    (the client area, without the decoration)
#   raton ORDERS...  the compositor's pointer: mover X Y | pulsar | soltar | esperar MS
#   capturar FILE    a screenshot of the whole screen, as the compositor draws it
# Usage: source escritorio.sh <bin dir> [screenshot.png]
set -euo pipefail

BIN_DIR=$1
CAPTURA=${2:-}
E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E/ventanas_selvora.sh"
OTRA='^xmessage$'

TRABAJO=$(mktemp -d)
PIDS=()        # ended in reverse order: clients first, then the compositor, then the buses
COMPOSITOR=""  # the X lock files holding its pid, and their sockets, go with it
XWAYLAND=""    # ended after the compositor, should it outlive it

# Waits until process $1 is gone; a zombie counts as gone.
esperar_fin() {
  local estado
  for _ in $(seq 50); do
    estado=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
    [[ $estado == Z* ]] && return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
}
limpiar() {
  local i bloqueo numero
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null || true
    esperar_fin "${PIDS[i]}"
  done
  if [ -n "$XWAYLAND" ]; then
    kill "$XWAYLAND" 2>/dev/null || true
    esperar_fin "$XWAYLAND"
  fi
  wait 2>/dev/null || true
  if [ -n "$COMPOSITOR" ]; then
    for bloqueo in /tmp/.X*-lock; do
      [ -f "$bloqueo" ] || continue
      [ "$(tr -d ' \n' <"$bloqueo" 2>/dev/null)" = "$COMPOSITOR" ] || continue
      numero=${bloqueo#/tmp/.X}
      numero=${numero%-lock}
      rm -f "$bloqueo" "/tmp/.X11-unix/X$numero"
    done
  fi
  rm -rf "$TRABAJO"
}
trap limpiar EXIT

fallar() {
  echo "$*"
  echo "--- the compositor's view:"
  consultar 2>&1 || true
  echo "--- the program's output:"
  cat "$TRABAJO/vorel.log" 2>/dev/null || true
  exit 1
}

export HOME="$TRABAJO/home" XDG_CONFIG_HOME="$TRABAJO/home/.config" XDG_DATA_HOME="$TRABAJO/home/.local/share"
export XDG_RUNTIME_DIR="$TRABAJO/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM

# A private bus; its address goes into the variable named $1.
iniciar_bus() {
  local salida
  salida=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  PIDS+=("$(sed -n 2p <<<"$salida")")
  printf -v "$1" '%s' "$(sed -n 1p <<<"$salida")"
}

CARPETA="$TRABAJO/programa"
mkdir -p "$CARPETA"
cp "$BIN_DIR/vorel" "$BIN_DIR/vorel-sonido" "$BIN_DIR/click.wav" "$BIN_DIR"/manual*.hlp "$CARPETA/"

ventanas() { consultar | tail -n +2; }
# The line of the topmost window whose title matches $1, if there is one.
ventana() { ventanas | awk -F'|' -v t="$1" '$1 ~ t {l = $0} END {if (l == "") exit 1; print l}'; }
# Waits for a window whose title matches $1, and reads its line (see leer).
esperar_ventana() {
  local linea
  for _ in $(seq 50); do
    if linea=$(ventana "$1"); then
      leer "$linea"
      return 0
    fi
    sleep 0.2
  done
  fallar "no window titled $1"
}
esperar_sin_ventana() {
  for _ in $(seq 50); do
    ventana "$1" >/dev/null || return 0
    sleep 0.2
  done
  fallar "the window titled $1 is still there"
}
# Splits a window's line into TITULO X Y ANCHO ALTO ENCIMA SIN_BARRA ACTIVA.
leer() { IFS='|' read -r TITULO X Y ANCHO ALTO ENCIMA SIN_BARRA ACTIVA <<<"$1"; }
# Position on the stack of the window whose title matches $1, from the bottom.
altura() { ventanas | awk -F'|' -v t="$1" '$1 ~ t {n = NR} END {print n + 0}'; }
# Whether $1 lies between $2 and $3.
entre() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }
# A click as a person makes it: the pointer goes there, the button goes down and up.
pulsar_en() { raton mover "$1" "$2" esperar 150 pulsar esperar 80 soltar esperar 50; }

comprobar_escritorio() {
  local area ax ay aw ah otra_x otra_y desde_x desde_y pasos args i
  area=$(consultar | head -n 1)
  IFS='|' read -r _ ax ay aw ah _ <<<"$area"

  # Another X window, under the middle of the screen, left and below it.
  xmessage -geometry "520x300+$((ax + aw / 2 - 420))+$((ay + ah / 2))" "Otra ventana" >/dev/null 2>&1 &
  PIDS+=($!)
  esperar_ventana "$OTRA"
  otra_x=$X otra_y=$Y

  # The program, left to choose its platform with both displays there.
  env -u QT_QPA_PLATFORM "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
  PIDS+=($!)
  esperar_ventana "$PATRON_PRINCIPAL"
  sleep 0.5
  xdotool search --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 ||
    fallar "the main window is not on Xwayland: the program did not choose X11"
  [ "$SIN_BARRA" = true ] || fallar "the main window is on the taskbar"
  local centro_x=$((ax + (aw - ANCHO) / 2)) centro_y=$((ay + (ah - ALTO) / 2))
  entre "$X" $((centro_x - 1)) $((centro_x + 1)) && entre "$Y" $((centro_y - 1)) $((centro_y + 1)) ||
    fallar "the main window is at $X,$Y, not centred at $centro_x,$centro_y in the work area $ax,$ay ${aw}x$ah"
  echo "main window ${ANCHO}x$ALTO at $X,$Y, centred in the work area $ax,$ay ${aw}x$ah, off the taskbar"

  # A click on the other window, where the main window leaves it bare, makes
  # it the active one; the main window stays above it.
  pulsar_en $((otra_x + 60)) $((otra_y + 40))
  for _ in $(seq 25); do
    esperar_ventana "$OTRA"
    [ "$ACTIVA" = true ] && break
    sleep 0.2
  done
  [ "$ACTIVA" = true ] || fallar "a click did not make the other window active"
  esperar_ventana "$PATRON_PRINCIPAL"
  [ "$ENCIMA" = true ] || fallar "the main window is not kept above"
  [ "$(altura "$PATRON_PRINCIPAL")" -gt "$(altura "$OTRA")" ] ||
    fallar "the main window went under the active window"
  comprobar_captura
  echo "kept above the active window"

  # Dragged by its bare title strip, in small steps as a hand does: it
  # follows the pointer, and stays where the button came up.
  desde_x=$X desde_y=$Y
  args=(mover $((X + PRINCIPAL_FRANJA_X)) $((Y + PRINCIPAL_FRANJA_Y)) esperar 200 pulsar esperar 200)
  for i in $(seq 10); do
    args+=(mover $((X + PRINCIPAL_FRANJA_X + i * 10)) $((Y + PRINCIPAL_FRANJA_Y + i * 8)) esperar 50)
  done
  raton "${args[@]}" esperar 300 soltar esperar 300
  esperar_ventana "$PATRON_PRINCIPAL"
  # The window manager takes over after the first step of the pointer.
  entre $((X - desde_x)) 80 100 && entre $((Y - desde_y)) 64 80 ||
    fallar "dragged 100,80 from $desde_x,$desde_y, the main window is at $X,$Y"
  pasos="$X,$Y"
  raton mover 5 300 esperar 200 mover 900 700 esperar 300
  esperar_ventana "$PATRON_PRINCIPAL"
  [ "$X,$Y" = "$pasos" ] || fallar "the main window kept following the pointer: $pasos -> $X,$Y"
  echo "dragged from $desde_x,$desde_y to $pasos, and it stayed there"

  # "Acerca de..." opens the About box and sends the main window to the
  # work area's top-left corner; its OK closes it.
  pulsar_en $((X + PRINCIPAL_ACERCA_X)) $((Y + PRINCIPAL_ACERCA_Y))
  esperar_ventana "$PATRON_ACERCA"
  local acerca_x=$X acerca_y=$Y
  for _ in $(seq 25); do
    esperar_ventana "$PATRON_PRINCIPAL"
    [ "$X,$Y" = "$ax,$ay" ] && break
    sleep 0.2
  done
  [ "$X,$Y" = "$ax,$ay" ] || fallar "with the About box open the main window is at $X,$Y, not $ax,$ay"
  pulsar_en $((acerca_x + ACERCA_ACEPTAR_X)) $((acerca_y + ACERCA_ACEPTAR_Y))
  esperar_sin_ventana "$PATRON_ACERCA"
  echo "the About box sent the main window to $ax,$ay"

  # "Calcular Fase..." puts the date window in its place; "Salir" brings it back.
  # On a busy machine the date window may be shown before it takes input:
  # it must first be in the main window's place, and a press it missed is
  # made again, and said.
  local lugar_x=$X lugar_y=$Y intento
  pulsar_en $((X + PRINCIPAL_CALCULAR_FASE_X)) $((Y + PRINCIPAL_CALCULAR_FASE_Y))
  esperar_ventana "$PATRON_CONSULTA"
  esperar_sin_ventana "$PATRON_PRINCIPAL"
  for _ in $(seq 25); do
    esperar_ventana "$PATRON_CONSULTA"
    [ "$X,$Y" = "$lugar_x,$lugar_y" ] && break
    sleep 0.2
  done
  [ "$X,$Y" = "$lugar_x,$lugar_y" ] || fallar "the date window is at $X,$Y, not in the main window's place $lugar_x,$lugar_y"
  for intento in 1 2 3; do
    pulsar_en $((lugar_x + CONSULTA_SALIR_X)) $((lugar_y + CONSULTA_SALIR_Y))
    for _ in $(seq 15); do
      ventana "$PATRON_PRINCIPAL" >/dev/null && break 2
      sleep 0.2
    done
    [ "$intento" -lt 3 ] && echo "\"Salir\" pressed again (try $((intento + 1)))"
  done
  esperar_ventana "$PATRON_PRINCIPAL"
  esperar_sin_ventana "$PATRON_CONSULTA"
  echo "the date window opened in its place, and \"Salir\" brought the main window back at $X,$Y"

  # A click on the Moon opens "La Luna hoy": an ordinary window, on the
  # taskbar and not kept above, beside the panel, active; Esc closes it.
  local panel_x=$X panel_y=$Y panel_ancho=$ANCHO panel_alto=$ALTO
  pulsar_en $((X + PRINCIPAL_LUNA_X)) $((Y + PRINCIPAL_LUNA_Y))
  esperar_ventana "$PATRON_LUNA_HOY"
  [ "$SIN_BARRA" = false ] || fallar "\"La Luna hoy\" is not on the taskbar"
  [ "$ENCIMA" = false ] || fallar "\"La Luna hoy\" is kept above the other windows"
  { [ $((X + ANCHO)) -le "$panel_x" ] || [ "$X" -ge $((panel_x + panel_ancho)) ] ||
    [ $((Y + ALTO)) -le "$panel_y" ] || [ "$Y" -ge $((panel_y + panel_alto)) ]; } ||
    fallar "\"La Luna hoy\" at $X,$Y ${ANCHO}x$ALTO lies over the panel at $panel_x,$panel_y"
  for _ in $(seq 25); do
    esperar_ventana "$PATRON_LUNA_HOY"
    [ "$ACTIVA" = true ] && break
    sleep 0.2
  done
  [ "$ACTIVA" = true ] || fallar "\"La Luna hoy\" did not become the active window"
  [ -n "$CAPTURA" ] && capturar "${CAPTURA%.png}_luna_hoy.png"
  xdotool key Escape
  esperar_sin_ventana "$PATRON_LUNA_HOY"
  echo "\"La Luna hoy\" opened ${ANCHO}x$ALTO at $X,$Y beside the panel, on the taskbar, active; Esc closed it"
}

# Where the main window overlaps the other one, the screen shows the main
# window's own picture, not the other window's.
comprobar_captura() {
  local foto="$TRABAJO/escritorio.png" id izquierda arriba derecha abajo ancho alto distintos
  capturar "$foto"
  [ -n "$CAPTURA" ] && cp "$foto" "$CAPTURA"
  esperar_ventana "$OTRA"
  local ox=$X oy=$Y ox2=$((X + ANCHO)) oy2=$((Y + ALTO))
  esperar_ventana "$PATRON_PRINCIPAL"
  izquierda=$((X > ox ? X : ox)) arriba=$((Y > oy ? Y : oy))
  derecha=$((X + ANCHO < ox2 ? X + ANCHO : ox2)) abajo=$((Y + ALTO < oy2 ? Y + ALTO : oy2))
  ancho=$((derecha - izquierda)) alto=$((abajo - arriba))
  entre "$ancho" 40 2000 && entre "$alto" 40 2000 || fallar "the two windows hardly overlap: ${ancho}x$alto"
  id=$(xdotool search --name "$PATRON_PRINCIPAL" | head -n 1)
  import -window "$id" "$TRABAJO/principal.png"
  convert "$foto" -crop "${ancho}x$alto+$izquierda+$arriba" +repage "$TRABAJO/en_pantalla.png"
  convert "$TRABAJO/principal.png" -crop "${ancho}x$alto+$((izquierda - X))+$((arriba - Y))" +repage \
    "$TRABAJO/propia.png"
  distintos=$(compare -metric AE -fuzz 8% "$TRABAJO/en_pantalla.png" "$TRABAJO/propia.png" null: 2>&1 || true)
  [ "${distintos%% *}" -le $((ancho * alto / 50)) ] ||
    fallar "where the windows overlap, $distintos of $((ancho * alto)) pixels on screen are not the main window's"
}
