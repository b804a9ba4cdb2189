# Shared by the tests that read the program as a screen reader does: a
# private session bus (bus_sesion.sh) with at-spi2-core's accessibility bus
# on it, its launcher started with accessibility on (org.a11y.Status.IsEnabled),
# which is what turns on Qt's bridge. Exits 77 when at-spi2-core or
# python3-pyatspi is missing.
# Usage: source bus_accesible.sh, after entorno_x.sh; then arrancar_bus_accesible.
LANZADOR=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$LANZADOR" ] || [ ! -x /usr/libexec/at-spi2-registryd ] ||
  ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "at-spi2-core or python3-pyatspi is not installed"
  exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/bus_sesion.sh"

# The processes whose parent is $1.
hijos() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(awk '{print $4}' "$p/stat" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"
  done
  return 0
}

# The session bus and the accessibility bus; BUS_A11Y holds the latter's daemons.
arrancar_bus_accesible() {
  arrancar_bus
  "$LANZADOR" --launch-immediately --a11y=1 >"$TRABAJO/lanzador.log" 2>&1 &
  LANZADOR_PID=$!
  PIDS+=("$LANZADOR_PID")
  # Asked before it owns its name, the session bus would start a launcher of
  # its own, with accessibility off, and ours would lose the name to it: the
  # name's owner is looked for, which starts nothing, and must be ours.
  local duenio=""
  for _ in $(seq 100); do
    duenio=$(gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
      -m org.freedesktop.DBus.GetConnectionUnixProcessID org.a11y.Bus 2>/dev/null) && break
    sleep 0.1
  done
  if [ "$duenio" != "(uint32 $LANZADOR_PID,)" ]; then
    echo "the accessibility bus did not start with our launcher (its name's owner: ${duenio:-none})"
    cat "$TRABAJO/lanzador.log"
    exit 1
  fi
  # The accessibility bus's daemon, and the registry it starts, go with us.
  BUS_A11Y=$(hijos "$LANZADOR_PID")
  PIDS+=($BUS_A11Y)
}
