#!/usr/bin/env bash
# The CPU time the running main window uses while nobody touches it, next to
# a bare Qt window with an idle 10 ms timer, each over the same seconds under
# Xvfb and icewm.
# Usage: bench/cpu_ociosa.sh [build dir] [seconds]
set -euo pipefail
BUILD=$(realpath "${1:-build}")
SEGUNDOS=${2:-30}
source "$(dirname "$0")/../tests/e2e/entorno_x.sh" "$BUILD/bin"
printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' > "$CARPETA/luna.cfg"

# User plus system CPU time of a process, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

medir() {
  local nombre=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  sleep 3  # start-up is not idle time
  local antes despues
  antes=$(ticks "$pid")
  sleep "$SEGUNDOS"
  despues=$(ticks "$pid")
  kill "$pid"
  local hz
  hz=$(getconf CLK_TCK)
  awk -v n="$nombre" -v t=$((despues - antes)) -v hz="$hz" -v s="$SEGUNDOS" \
    'BEGIN { printf "%-16s %6.2f s of CPU in %d s (%.2f %%)\n", n, t / hz, s, 100 * t / hz / s }'
}

medir "vorel" "$CARPETA/vorel"
medir "ventana vacia" "$BUILD/bin/ventana_vacia"
