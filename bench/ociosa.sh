#!/usr/bin/env bash
# What Selvora costs the machine while nobody touches it, next to bare Qt
# programs, side by side over the same seconds under Xvfb and icewm:
#   - the main window, and the program waiting in the notification area;
#   - a bare window with an idle 10 ms timer, a bare window whose one line of
#     text shows the wall clock's time each second (the least a clock can
#     do), a bare program with a one-second timer and no window, and the same
#     with an icon in the notification area.
# For each: wakeups a second (voluntary context switches of all its threads),
# CPU seconds, instructions a second (callgrind, in a second run), private
# memory and PSS; for the windows, the milliseconds from exec to the window
# mapped and to its first picture (medians of several starts) and, for the
# two that show the time, how long after the wall clock's second the line
# reaches the display (median).
# Prints a Markdown table.
# Usage: bench/ociosa.sh [build dir] [seconds] [starts]
set -euo pipefail
BUILD=$(realpath "${1:-build}")
SEGUNDOS=${2:-30}
ARRANQUES=${3:-7}
BENCH=$(realpath "$(dirname "$0")")
source "$BENCH/../scripts/setup.sh"
install_missing "${PACKAGES[@]}" "${TEST_TOOLS[@]}" valgrind libxcb-damage0-dev
source "$BENCH/../tests/e2e/entorno_x.sh" "$BUILD/bin"
cc -O1 -o "$TRABAJO/observador_x" "$BENCH/observador_x.c" -lxcb -lxcb-damage
OBSERVADOR="$TRABAJO/observador_x"

# A program folder and a runtime folder each, so that the two Selvoras do
# not find each other running.
CARPETA_BANDEJA="$TRABAJO/bandeja"
mkdir -p "$CARPETA_BANDEJA" "$TRABAJO/run-bandeja" && chmod 700 "$TRABAJO/run-bandeja"
cp "$CARPETA"/* "$CARPETA_BANDEJA/"
# Both Selvoras with both phase notices on: the figures include the alarm
# that waits for the next one.
AVISOS='[Avisos]\r\nAlLlegar=1\r\nDiaAntes=1\r\n'
printf "[Ajuste-Horario]\r\nPais=Argentina\r\n$AVISOS" >"$CARPETA/luna.cfg"

NOMBRES=(principal bandeja vacia alineada temporizador icono)
declare -A TITULO=([principal]="Selvora: ventana principal" [bandeja]="Selvora: en la bandeja"
  [vacia]="Qt: ventana, timer de 10 ms" [alineada]="Qt: ventana, línea al segundo"
  [temporizador]="Qt: sin ventana, timer de 1 s" [icono]="Qt: icono en la bandeja, timer de 1 s")

# Starts one of the six, optionally under a wrapper such as valgrind; sets PID.
lanzar() {  # <name> [wrapper...]
  local nombre=$1
  shift
  case $nombre in
    principal) "$@" "$CARPETA/vorel" >/dev/null 2>&1 & ;;
    bandeja)
      printf "[Ajuste-Horario]\r\nPais=Argentina\r\n[Inicio]\r\nActivado=1\r\n$AVISOS" >"$CARPETA_BANDEJA/luna.cfg"
      XDG_RUNTIME_DIR="$TRABAJO/run-bandeja" "$@" "$CARPETA_BANDEJA/vorel" >/dev/null 2>&1 & ;;
    vacia) "$@" "$BUILD/bin/ventana_vacia" >/dev/null 2>&1 & ;;
    alineada) "$@" "$BUILD/bin/ventana_vacia" --al-segundo >/dev/null 2>&1 & ;;
    temporizador) "$@" "$BUILD/bin/temporizador_vacio" >/dev/null 2>&1 & ;;
    icono) "$@" "$BUILD/bin/bandeja_vacia" >/dev/null 2>&1 & ;;
  esac
  PID=$!
  PIDS+=("$PID")
}

# Closes the main window of the Selvora waiting to go to the tray.
a_la_bandeja() {  # <pid>
  local id
  id=$(xdotool search --all --sync --onlyvisible --pid "$1" --name "$PATRON_PRINCIPAL" | head -n 1)
  sleep 1
  xdotool mousemove --window "$id" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1  # box ticked
  sleep 1
  if xdotool search --all --onlyvisible --pid "$1" --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; then
    echo "the main window did not go to the tray" >&2
    exit 1
  fi
}

ventana_de() {  # <pid> <title regexp>
  xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" | head -n 1
}

despertares() {  # voluntary context switches of every thread
  cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'
}
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
memoria() {  # private and PSS, in MB
  awk '/^Pss:/ { pss = $2 } /^Private_(Clean|Dirty):/ { p += $2 }
       END { printf "%.1f MB / %.1f MB", p / 1024, pss / 1024 }' "/proc/$1/smaps_rollup"
}

declare -A PID_DE WAKE CPU MEM INSTR MAPA DIBUJO
hz=$(getconf CLK_TCK)

# 1. Side by side, as they are.
lanzar bandeja && PID_DE[bandeja]=$PID && a_la_bandeja "$PID"
lanzar principal && PID_DE[principal]=$PID
lanzar vacia && PID_DE[vacia]=$PID
lanzar alineada && PID_DE[alineada]=$PID
lanzar temporizador && PID_DE[temporizador]=$PID
lanzar icono && PID_DE[icono]=$PID
sleep 3  # start-up is not idle time
"$OBSERVADOR" dibujos "$(ventana_de "${PID_DE[principal]}" "$PATRON_PRINCIPAL")" "$SEGUNDOS" >"$TRABAJO/dibujos-principal" &
OBSERVADORES=($!)
"$OBSERVADOR" dibujos "$(ventana_de "${PID_DE[alineada]}" 'al segundo')" "$SEGUNDOS" >"$TRABAJO/dibujos-alineada" &
OBSERVADORES+=($!)
declare -A W0 T0
for n in "${NOMBRES[@]}"; do W0[$n]=$(despertares "${PID_DE[$n]}") T0[$n]=$(ticks "${PID_DE[$n]}"); done
sleep "$SEGUNDOS"
for n in "${NOMBRES[@]}"; do
  WAKE[$n]=$(awk -v a="${W0[$n]}" -v b="$(despertares "${PID_DE[$n]}")" -v s="$SEGUNDOS" 'BEGIN { printf "%.1f", (b - a) / s }')
  CPU[$n]=$(awk -v a="${T0[$n]}" -v b="$(ticks "${PID_DE[$n]}")" -v hz="$hz" 'BEGIN { printf "%.2f s", (b - a) / hz }')
  MEM[$n]=$(memoria "${PID_DE[$n]}")
done
wait "${OBSERVADORES[@]}" || true
for n in principal alineada; do
  DIBUJO[$n]=$(sed -n 's/^median \([0-9.]*\) ms.*/\1 ms/p' "$TRABAJO/dibujos-$n")
  DIBUJO[$n]=${DIBUJO[$n]:-—}
done
for n in "${NOMBRES[@]}"; do kill "${PID_DE[$n]}"; done
sleep 1

# 2. Exec to the window mapped, starts taken in turn.
declare -A TIEMPOS
for _ in $(seq "$ARRANQUES"); do
  TIEMPOS[principal]+="$("$OBSERVADOR" mapa "$CARPETA/vorel")"$'\n'
  TIEMPOS[vacia]+="$("$OBSERVADOR" mapa "$BUILD/bin/ventana_vacia")"$'\n'
  TIEMPOS[alineada]+="$("$OBSERVADOR" mapa "$BUILD/bin/ventana_vacia" --al-segundo)"$'\n'
done
# The median, with the fastest and slowest start beside it.
mediana() { grep . | sort -n | awk '{ v[NR] = $1 } END { printf "%.0f (%.0f–%.0f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
for n in principal vacia alineada; do
  MAPA[$n]="$(cut -d' ' -f1 <<<"${TIEMPOS[$n]}" | mediana) / $(cut -d' ' -f2 <<<"${TIEMPOS[$n]}" | mediana) ms"
done

# 3. Instructions, counted by callgrind once each has settled.
CG=(valgrind --tool=callgrind --callgrind-out-file="$TRABAJO/callgrind.%p")
lanzar bandeja "${CG[@]}" && PID_DE[bandeja]=$PID && a_la_bandeja "$PID"
lanzar principal "${CG[@]}" && PID_DE[principal]=$PID
lanzar vacia "${CG[@]}" && PID_DE[vacia]=$PID
lanzar alineada "${CG[@]}" && PID_DE[alineada]=$PID
lanzar temporizador "${CG[@]}" && PID_DE[temporizador]=$PID
lanzar icono "${CG[@]}" && PID_DE[icono]=$PID
ventana_de "${PID_DE[principal]}" "$PATRON_PRINCIPAL" >/dev/null
ventana_de "${PID_DE[alineada]}" 'al segundo' >/dev/null
sleep 10  # valgrind settles slowly
for n in "${NOMBRES[@]}"; do callgrind_control -z "${PID_DE[$n]}" >/dev/null; done
sleep "$SEGUNDOS"
for n in "${NOMBRES[@]}"; do
  INSTR[$n]=$(callgrind_control -e "${PID_DE[$n]}" | awk -v s="$SEGUNDOS" \
    '/^ *Th [0-9]+/ { gsub(",", "", $3); n += $3 } END { printf "%.0f k", n / s / 1000 }')
done

echo
echo "Idle for $SEGUNDOS s, side by side; start-up the median of $ARRANQUES starts (fastest–slowest)."
echo
echo "| | wakeups/s | CPU in $SEGUNDOS s | instructions/s | private / PSS | exec to mapped / drawn | date line after the second |"
echo "|---|---|---|---|---|---|---|"
for n in "${NOMBRES[@]}"; do
  echo "| ${TITULO[$n]} | ${WAKE[$n]} | ${CPU[$n]} | ${INSTR[$n]} | ${MEM[$n]} | ${MAPA[$n]:-—} | ${DIBUJO[$n]:-—} |"
done
