# Shared by the tests of the notification area over D-Bus: a private session
# bus, and a StatusNotifierItem watcher on it (sni_vigia.py) that can be
# started, stopped and asked about its items.
# Usage: source bus_sesion.sh, after entorno_x.sh.

VIGIA_PY="$(dirname "${BASH_SOURCE[0]}")/sni_vigia.py"
vigia() { /usr/bin/python3 "$VIGIA_PY" "$@"; }

# A session bus of our own, its socket in the work folder; the daemon writes
# its address to the pipe.
arrancar_bus() {
  local fd_bus
  exec {fd_bus}<> <(:)
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$TRABAJO/bus" --print-address="$fd_bus" \
    >/dev/null 2>&1 &
  PIDS+=($!)
  read -r -t 10 DBUS_SESSION_BUS_ADDRESS <&"$fd_bus"
  export DBUS_SESSION_BUS_ADDRESS
  exec {fd_bus}<&-
}

VIGIAS=0
arrancar_vigia() {
  VIGIAS=$((VIGIAS + 1))
  VIGIA_LOG="$TRABAJO/vigia$VIGIAS.log"
  /usr/bin/python3 "$VIGIA_PY" vigilar >"$VIGIA_LOG" 2>&1 &
  VIGIA_PID=$!
  PIDS+=("$VIGIA_PID")
  for _ in $(seq 100); do grep -q '^listo' "$VIGIA_LOG" && return 0; sleep 0.1; done
  echo "the watcher did not start" >&2
  cat "$VIGIA_LOG" >&2
  return 1
}
# Stops the watcher, and waits until the bus has let its name go.
parar_vigia() {
  kill "$VIGIA_PID"
  wait "$VIGIA_PID" 2>/dev/null || true
  for _ in $(seq 50); do
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
      -m org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher | grep -q false && return 0
    sleep 0.1
  done
  echo "the watcher's name outlived it" >&2
  return 1
}

# Waits until the watcher holds exactly $1 items, then prints them.
esperar_elementos() {
  local lista
  for _ in $(seq 100); do
    lista=$(vigia elementos)
    [ "$(grep -c . <<<"$lista")" = "$1" ] && { echo "$lista"; return 0; }
    sleep 0.1
  done
  echo "the watcher holds $(grep -c . <<<"$lista") items, not $1: ${lista:-none}" >&2
  return 1
}

# The live processes run from the program folder's copy of vorel.
procesos_vorel() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$CARPETA/vorel" ] || continue
    # A stopped process can stay a zombie for a moment: it counts as gone.
    [ "$(awk '{print $3}' "$p/stat" 2>/dev/null)" = Z ] && continue
    echo "${p#/proc/}"
  done
}
