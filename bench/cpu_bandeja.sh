#!/usr/bin/env bash
# The CPU time the program uses while it waits in the notification area (main
# window closed, start at login on), next to a bare Qt program with an idle
# one-second timer, each over the same seconds under Xvfb and icewm. The
# tray's own CPU time is shown beside each: an icon handed over again and
# again would show there.
# Usage: bench/cpu_bandeja.sh [build dir] [seconds]
set -euo pipefail
BUILD=$(realpath "${1:-build}")
SEGUNDOS=${2:-30}
source "$(dirname "$0")/../tests/e2e/entorno_x.sh" "$BUILD/bin"
printf '[Ajuste-Horario]\r\nPais=Argentina\r\n[Inicio]\r\nActivado=1\r\n' > "$CARPETA/luna.cfg"

# User plus system CPU time of a process, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

medir() {
  local nombre=$1 pid=$2
  sleep 3  # settling in is not idle time
  local antes bandeja despues
  antes=$(ticks "$pid")
  bandeja=$(ticks "$ICEWM_PID")
  sleep "$SEGUNDOS"
  despues=$(ticks "$pid")
  bandeja=$(($(ticks "$ICEWM_PID") - bandeja))
  kill "$pid"
  awk -v n="$nombre" -v t=$((despues - antes)) -v b="$bandeja" -v hz="$(getconf CLK_TCK)" -v s="$SEGUNDOS" \
    'BEGIN { printf "%-20s %6.2f s of CPU in %d s (%.3f %%); icewm %.2f s\n", n, t / hz, s, 100 * t / hz / s, b / hz }'
}

"$CARPETA/vorel" >/dev/null 2>&1 &
PIDS+=($!)
id=$(esperar_ventana '^Selvora v 1\.0\)$')
sleep 1
xdotool mousemove --window "$id" 384 16 sleep 0.3 click 1  # the close glyph, box ticked
sleep 1
if xdotool search --onlyvisible --name '^Selvora' >/dev/null 2>&1; then echo "the main window did not close"; exit 1; fi
medir "vorel en la bandeja" "${PIDS[-1]}"

"$BUILD/bin/temporizador_vacio" >/dev/null 2>&1 &
PIDS+=($!)
medir "temporizador vacio" "${PIDS[-1]}"
