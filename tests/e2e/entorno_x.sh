# Shared by the end-to-end tests: a private X server with icewm (or with no
# window manager), a program folder in a temporary directory, clean-up on
# exit, and what the tests know of the program's windows (ventanas_selvora.sh).
# Usage: source entorno_x.sh <bin dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ventanas_selvora.sh"

BIN_DIR=$1
TRABAJO=$(mktemp -d)
PIDS=()
limpiar() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$TRABAJO"
}
trap limpiar EXIT

# Xvfb picks a free display and writes its number to the pipe.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
read -r -t 10 numero <&"$fd"
export DISPLAY=":$numero"
export HOME="$TRABAJO/home" XDG_CONFIG_HOME="$TRABAJO/home/.config" XDG_RUNTIME_DIR="$TRABAJO/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Not the desktop's session bus: a program already running there would take
# over our start, and its tray would take our icon. Tests that want a bus
# start their own.
unset DBUS_SESSION_BUS_ADDRESS
# icewm's own preferences and window options, when the test sets
# ICEWM_PREFERENCIAS or ICEWM_OPCIONES before sourcing; no window manager at
# all when it sets SIN_GESTOR_VENTANAS=1.
if [ "${SIN_GESTOR_VENTANAS:-0}" != 1 ]; then
  export ICEWM_PRIVCFG="$TRABAJO/icewm"
  mkdir -p "$ICEWM_PRIVCFG"
  printf '%s\n' "${ICEWM_PREFERENCIAS:-}" >"$ICEWM_PRIVCFG/preferences"
  printf '%s\n' "${ICEWM_OPCIONES:-}" >"$ICEWM_PRIVCFG/winoptions"
  icewm >/dev/null 2>&1 &
  PIDS+=($!)
  ICEWM_PID=$!  # for tests that restart the window manager and its tray
  sleep 1
fi

CARPETA="$TRABAJO/programa"
mkdir -p "$CARPETA"
cp "$BIN_DIR/vorel" "$BIN_DIR/vorel-sonido" "$BIN_DIR/click.wav" "$BIN_DIR"/manual*.hlp "$CARPETA/"

# Waits for a window whose title matches the regular expression $1; prints its id.
# True when the settings file $1 holds what a first start and a tick of
# "Ejecutar automáticamente al iniciar la sesión" write: the real clock,
# chosen by the first start, and start at login.
ajustes_de_la_marca() {
  [ "$(tr -d '\r' <"$1" 2>/dev/null | sort)" = "$(printf 'Activado=1\nHoraOficial=1\n[Ajuste-Horario]\n[Inicio]' | sort)" ]
}

esperar_ventana() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "no window titled $1" >&2
  return 1
}

# The position (+X+Y) of the program's icon in icewm's tray, once docked.
esperar_icono() {
  local pos
  for _ in $(seq 100); do
    pos=$(xwininfo -root -tree 2>/dev/null | awk -v nombre="\"vorel\"" '
    function sangria(linea) { match(linea, /^ */); return RLENGTH }
    /"SystemTray"/ { tray = sangria($0); next }
    tray && sangria($0) <= tray { tray = 0 }
    tray && index($0, nombre) { print $NF; exit }')
    [ -n "$pos" ] && { echo "$pos"; return 0; }
    sleep 0.1
  done
  echo "the icon is not in the tray" >&2
  xwininfo -root -tree >&2
  return 1
}
