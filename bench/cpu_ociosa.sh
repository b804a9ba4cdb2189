#!/usr/bin/env bash
# The CPU time the running main window uses while nobody touches it, next to
# a bare Qt window with an idle 10 ms timer, over the same seconds under Xvfb
# and icewm.
# Usage: bench/cpu_ociosa.sh [build dir] [seconds]
set -euo pipefail
BUILD=$(realpath "${1:-build}")
SEGUNDOS=${2:-30}
source "$(dirname "$0")/../tests/e2e/entorno_x.sh" "$BUILD/bin"
printf '[Ajuste-Horario]\r\nPais=Argentina\r\n' > "$CARPETA/luna.cfg"

# User plus system CPU time of a process, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Both run side by side, so whatever else the machine does weighs on both alike.
"$CARPETA/vorel" >/dev/null 2>&1 &
vorel=$!
"$BUILD/bin/ventana_vacia" >/dev/null 2>&1 &
vacia=$!
PIDS+=("$vorel" "$vacia")
sleep 3  # start-up is not idle time
antes_v=$(ticks "$vorel") antes_b=$(ticks "$vacia")
sleep "$SEGUNDOS"
despues_v=$(ticks "$vorel") despues_b=$(ticks "$vacia")
hz=$(getconf CLK_TCK)
informe() {
  awk -v n="$1" -v t="$2" -v hz="$hz" -v s="$SEGUNDOS" \
    'BEGIN { printf "%-16s %6.2f s of CPU in %d s (%.2f %%)\n", n, t / hz, s, 100 * t / hz / s }'
}
informe "vorel" $((despues_v - antes_v))
informe "ventana vacia" $((despues_b - antes_b))
