# shellcheck shell=bash
# Shared by the runs on KWin: everything of escritorio.sh, then KWin's Wayland
# session, headless, with Xwayland on DISPLAY on a display number of its own,
# and a private session bus. Defines for escritorio.sh consultar (through a
# KWin script of ours, kwin_ventanas.js), raton (KWin's fake input protocol)
# and capturar.
# Usage: source kwin_sesion.sh <bin dir> [screenshot.png]
source "$(dirname "${BASH_SOURCE[0]}")/escritorio.sh" "$@"
QDBUS=/usr/lib/qt6/bin/qdbus

# The pointer: KWin's fake input protocol, so that KWin sees it as it sees a
# mouse (xdotool's events stay inside Xwayland, and a move the window asks
# of KWin follows KWin's pointer).
protocolo=/usr/share/plasma-wayland-protocols/fake-input.xml
wayland-scanner client-header "$protocolo" "$TRABAJO/fake-input-client-protocol.h"
wayland-scanner private-code "$protocolo" "$TRABAJO/fake-input-protocol.c"
cc -O1 -o "$TRABAJO/raton_kwin" -I"$TRABAJO" "$E2E/raton_kwin.c" "$TRABAJO/fake-input-protocol.c" -lwayland-client
raton() { "$TRABAJO/raton_kwin" "$@"; }

iniciar_bus DBUS_SESSION_BUS_ADDRESS
export DBUS_SESSION_BUS_ADDRESS

# The installed kwin_wayland carries a file capability our containers refuse;
# a plain copy has none. KWin takes the first free X display and has no option
# to choose one, but takes listening sockets made for it: they are made here,
# on a display number no other test's X server holds, claimed by its lock
# file, which names KWin's pid (the helper execs KWin).
cp "$(command -v kwin_wayland)" "$TRABAJO/kwin_wayland"
export WAYLAND_DISPLAY=selvora-kwin
KWIN_COMPOSE=O2 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 TMPDIR="$TRABAJO" \
  /usr/bin/python3 - "$TRABAJO" >"$TRABAJO/kwin.log" 2>&1 <<'PY' &
import os, socket, sys

trabajo = sys.argv[1]
for numero in range(60, 160):
    bloqueo = f"/tmp/.X{numero}-lock"
    try:
        fd = os.open(bloqueo, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        continue
    os.write(fd, b"%10d\n" % os.getpid())
    os.close(fd)
    try:
        ruta = socket.socket(socket.AF_UNIX)
        ruta.bind(f"/tmp/.X11-unix/X{numero}")
        abstracto = socket.socket(socket.AF_UNIX)
        abstracto.bind(f"\0/tmp/.X11-unix/X{numero}")
    except OSError:
        os.unlink(bloqueo)
        continue
    break
else:
    sys.exit("no free X display between :60 and :159")
for s in (ruta, abstracto):
    s.listen(16)
    os.set_inheritable(s.fileno(), True)
with open(f"{trabajo}/pantalla", "w") as f:
    f.write(f":{numero}\n")
kwin = f"{trabajo}/kwin_wayland"
os.execv(kwin, [kwin, "--virtual", "--xwayland", "--socket", os.environ["WAYLAND_DISPLAY"],
                "--width", "1280", "--height", "800",
                "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities",
                "--xwayland-display", f":{numero}",
                "--xwayland-fd", str(ruta.fileno()), "--xwayland-fd", str(abstracto.fileno())])
PY
COMPOSITOR=$!
PIDS+=("$COMPOSITOR")
for _ in $(seq 100); do
  [ -s "$TRABAJO/pantalla" ] && DISPLAY=$(cat "$TRABAJO/pantalla") &&
    DISPLAY=$DISPLAY xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break
  kill -0 "$COMPOSITOR" 2>/dev/null || { cat "$TRABAJO/kwin.log"; echo "KWin did not start"; exit 1; }
  sleep 0.1
done
export DISPLAY
DISPLAY=$DISPLAY xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 ||
  { tail -n 30 "$TRABAJO/kwin.log"; echo "KWin's Xwayland did not answer on $DISPLAY"; exit 1; }
XWAYLAND=$(pgrep -P "$COMPOSITOR" -x Xwayland || true)

dbus-monitor "interface='org.selvora.Pruebas'" >"$TRABAJO/monitor.txt" 2>&1 &
PIDS+=($!)
sleep 0.2

# KWin's answer: a script of ours run inside it, its text read off the bus.
# Each one stays loaded: an id freed by unloading comes back before KWin has
# let go of its D-Bus object, and the run goes astray.
consultar() {
  local marca id texto
  marca="ventanas-$(date +%s%N)"
  sed "s/@MARCA@/$marca/" "$E2E/kwin_ventanas.js" >"$TRABAJO/$marca.js"
  id=$($QDBUS org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript "$TRABAJO/$marca.js" "$marca")
  $QDBUS org.kde.KWin "/$id" org.kde.kwin.Script.run
  for _ in $(seq 50); do
    texto=$(grep -F "string \"$marca;" "$TRABAJO/monitor.txt" || true)
    [ -n "$texto" ] && break
    sleep 0.05
  done
  [ -n "$texto" ] || { echo "KWin did not answer" >&2; return 1; }
  sed 's/^ *string "//; s/"$//' <<<"$texto" | tr ';' '\n' | tail -n +2
}
capturar() {
  local archivo
  archivo=$($QDBUS org.kde.KWin /Screenshot org.kde.kwin.Screenshot.screenshotArea 0 0 1280 800)
  mv "$archivo" "$1"
}
