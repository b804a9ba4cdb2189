# shellcheck shell=bash
# Shared by the runs on GNOME Shell (gnome.sh, gnome_bandeja.sh): everything of
# escritorio.sh, then GNOME Shell's Wayland session, headless, with Xwayland on
# DISPLAY and our test-only extension (gnome_extension/) loaded, answering and
# with the overview put away. Defines for escritorio.sh consultar, raton and
# capturar, and llamar for the extension's other methods.
# Set before sourcing, if wanted:
#   OTRAS_EXTENSIONES  installed extensions to enable beside ours (uuids, spaces between)
# Usage: source gnome_sesion.sh <bin dir> [screenshot.png]
source "$(dirname "${BASH_SOURCE[0]}")/escritorio.sh" "$@"

# The shell reads its extensions and settings from the temporary home.
EXTENSION=pruebas@selvora
mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions" "$XDG_CONFIG_HOME/glib-2.0/settings"
cp -r "$E2E/gnome_extension" "$XDG_DATA_HOME/gnome-shell/extensions/$EXTENSION"
lista="'$EXTENSION'"
for otra in ${OTRAS_EXTENSIONES:-}; do lista+=", '$otra'"; done
printf "[org/gnome/shell]\nenabled-extensions=[%s]\n" "$lista" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export GSETTINGS_BACKEND=keyfile

# Without a system bus the shell dies at start: a second private one stands in.
iniciar_bus DBUS_SESSION_BUS_ADDRESS
iniciar_bus DBUS_SYSTEM_BUS_ADDRESS
export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS

# Mutter would take the first two free X displays, :0 and :1 where the Xvfb
# tests live: a preloaded library pins them to a free pair from :80 up.
cc -shared -fPIC -O1 -o "$TRABAJO/fijar_pantalla_x.so" "$E2E/fijar_pantalla_x.c"
numero=80
while [ -e "/tmp/.X$numero-lock" ] || [ -e "/tmp/.X11-unix/X$numero" ] ||
  [ -e "/tmp/.X$((numero + 1))-lock" ] || [ -e "/tmp/.X11-unix/X$((numero + 1))" ]; do
  numero=$((numero + 2))
done
export WAYLAND_DISPLAY=selvora-gnome
SELVORA_PANTALLA_X=$numero LD_PRELOAD="$TRABAJO/fijar_pantalla_x.so" \
  gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display "$WAYLAND_DISPLAY" \
  >"$TRABAJO/shell.log" 2>&1 &
COMPOSITOR=$!
PIDS+=("$COMPOSITOR")

# X clients need the display and the key file that Mutter gave its Xwayland.
for _ in $(seq 100); do
  XWAYLAND=$(pgrep -P "$COMPOSITOR" -x Xwayland || true)
  [ -n "$XWAYLAND" ] && break
  kill -0 "$COMPOSITOR" 2>/dev/null || { tail -n 30 "$TRABAJO/shell.log"; echo "GNOME Shell did not start"; exit 1; }
  sleep 0.1
done
[ -n "$XWAYLAND" ] || { tail -n 30 "$TRABAJO/shell.log"; echo "GNOME Shell started no Xwayland"; exit 1; }
argumentos=$(tr '\0' '\n' <"/proc/$XWAYLAND/cmdline")
DISPLAY=$(grep -m 1 '^:' <<<"$argumentos")
XAUTHORITY=$(grep -A 1 -x -- -auth <<<"$argumentos" | tail -n 1)
export DISPLAY XAUTHORITY

llamar() {  # <method> [arguments...]: a call to the extension
  gdbus call --session -d org.gnome.Shell -o /org/selvora/Pruebas -m "org.selvora.Pruebas.$1" "${@:2}"
}
consultar() {
  local texto
  texto=$(llamar Ventanas) || return 1
  texto=${texto#\(\'}
  tr ';' '\n' <<<"${texto%\',)}"
}
raton() {
  while [ $# -gt 0 ]; do
    case $1 in
      mover) llamar Mover "$2" "$3" >/dev/null; shift 3 ;;
      pulsar) llamar Boton true >/dev/null; shift ;;
      soltar) llamar Boton false >/dev/null; shift ;;
      esperar) sleep "$(($2 / 1000)).$(printf %03d $(($2 % 1000)))"; shift 2 ;;
      *) echo "raton: cannot read $1" >&2; return 2 ;;
    esac
  done
}
capturar() { llamar Captura "$1" >/dev/null; }

# Ready when the extension answers, the overview is put away and the top bar
# holds its strip of the screen (the work area starts below it).
listo() { [[ $area == area'|'*'|false' ]] && [ "$(cut -d'|' -f3 <<<"$area")" -gt 0 ]; }
for _ in $(seq 100); do
  area=$(consultar 2>/dev/null | head -n 1) && listo && break
  kill -0 "$COMPOSITOR" 2>/dev/null || { tail -n 30 "$TRABAJO/shell.log"; echo "GNOME Shell stopped"; exit 1; }
  sleep 0.1
done
listo || { tail -n 30 "$TRABAJO/shell.log"; echo "the test extension did not answer: $area"; exit 1; }
