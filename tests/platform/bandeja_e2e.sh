#!/usr/bin/env bash
# End to end on a real X server: the tray icon is asked for before any tray
# exists, docks when icewm's tray appears, and a left click on it is reported
# when the button comes up, not when it goes down. Exits 77 (skipped) without Xvfb,
# icewm, xdotool or xwininfo.
set -u
demo=$1
for tool in Xvfb icewm xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not found"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
n=$((90 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || { echo "Xvfb did not start"; exit 1; }

unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb "$demo" >"$work/demo.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "icono pedido" "$work/demo.log" && break; sleep 0.1; done
sleep 1  # the program runs a while with no tray at all

HOME=$work icewm >"$work/icewm.log" 2>&1 &
pids+=($!)
# Wait until the icon's window is embedded in icewm's tray.
pos=""
for _ in $(seq 150); do
  pos=$(xwininfo -root -tree 2>/dev/null | awk -v nombre="bandeja_demo" '
    function sangria(linea) { match(linea, /^ */); return RLENGTH }
    /"SystemTray"/ { tray = sangria($0); next }
    tray && sangria($0) <= tray { tray = 0 }
    tray && index($0, nombre) { print $NF; exit }')
  [ -n "$pos" ] && break
  sleep 0.1
done
if [ -z "$pos" ]; then
  echo "the icon did not dock in the tray"
  xwininfo -root -tree | head -60
  cat "$work/demo.log"
  exit 1
fi
# $pos is +X+Y, absolute; click in the middle of the 24x24 slot.
x=$(echo "$pos" | cut -d+ -f2)
y=$(echo "$pos" | cut -d+ -f3)
# The press alone is no click: nothing arrives until the button comes up.
xdotool mousemove $((x + 8)) $((y + 8)) mousedown 1
sleep 0.5
if grep -q "pulsada" "$work/demo.log"; then
  cat "$work/demo.log"
  echo "a click arrived while the button was still down"
  exit 1
fi
xdotool mouseup 1
for _ in $(seq 50); do grep -q "pulsada" "$work/demo.log" && break; sleep 0.1; done
cat "$work/demo.log"
grep -q "pulsada" "$work/demo.log" || { echo "the left click did not arrive"; exit 1; }
echo "docked at $pos after the tray appeared; the left click arrived as the button came up"
