#!/usr/bin/env bash
# The phase notices of the real program, under Xvfb and icewm, on a private
# session bus with a notification server of our own that records every call
# (notificaciones_servidor.py). The program's clock is set a few seconds
# before a notice falls due (faketime); the country is Argentina, both
# choices are on, start at login is on.
# - A day before the full moon of 24/12/2026 01:30 UT: "Mañana: Luna Llena a
#   las …", its body the date and time `--fases --pais Argentina` writes (the
#   date window's table) and the place, from application "Selvora" with our
#   desktop entry, the default action and the phase's 96-pixel picture.
#   Closed into the tray, a click on the notification brings the main window.
# - Started again a few seconds before the phase: "Luna Llena", and the day
#   before is not given again.
# - Started two hours after the phase, never told of it: "Fue Luna Llena a
#   las …", once.
# - A bus without a notification server, and no bus at all: the program
#   carries on, keeps the notice as given, and prints nothing.
# Usage: avisos.sh <bin dir>
set -euo pipefail
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_sesion.sh"
SERVIDOR="$(dirname "$0")/notificaciones_servidor.py"
LIBFAKETIME=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
REGISTRO="$TRABAJO/avisos.jsonl"
touch "$REGISTRO"

# The full moon and the two rows the windows write for it.
DESDE=20/12/2026
fila() { "$CARPETA/vorel" --fases "$DESDE" "$@" | awk -F'  ' '$1 == "Llena" { print $2 " " $3; exit }'; }
UT=$(fila --gmt 0)                # "24/12/2026 1hs 30min"
LOCAL=$(fila --pais Argentina)    # "23/12/2026 22hs 30min"
read -r d m a h mi <<<"$(sed 's|/| |g; s/hs//; s/min//' <<<"$UT")"
FASE=$(date -u -d "$a-$m-$d $h:$mi:00" +%s)
HORA=${LOCAL#* }
CUERPO="$LOCAL (Argentina, GMT -3)"
echo "the full moon at $UT UT, $LOCAL in Argentina"

cfg() {  # <extra lines>: start at login, Argentina, both notices, and more
  printf '[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Argentina\r\n[Avisos]\r\nAlLlegar=1\r\nDiaAntes=1\r\n%s' "${1:-}" \
    >"$CARPETA/luna.cfg"
}
# Starts the program with its clock at the UT second $1; sets VOREL.
arrancar_vorel() {
  FAKETIME="@$(date -u -d "@$1" '+%Y-%m-%d %H:%M:%S')" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
    LD_PRELOAD="$LIBFAKETIME" "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
  VOREL=$!
  PIDS+=("$VOREL")
  esperar_ventana "$PATRON_PRINCIPAL" >/dev/null
}
parar_vorel() { kill "$VOREL"; wait "$VOREL" 2>/dev/null || true; }
lineas() { wc -l <"$REGISTRO"; }
esperar_lineas() {  # <count>: waits up to 30 s for the server to have that many
  for _ in $(seq 150); do [ "$(lineas)" -ge "$1" ] && return 0; sleep 0.2; done
  echo "the server recorded $(lineas) notifications, not $1"; cat "$TRABAJO/vorel.log"; exit 1
}
# Checks the newest notification against its summary $1 and the rest we send.
comprobar() {
  /usr/bin/python3 - "$REGISTRO" "$1" "$CUERPO" "$AVISO_APLICACION" "$AVISO_ENTRADA" "$AVISO_ACCION" "$AVISO_LADO" <<'EOF'
import json, sys
registro, resumen, cuerpo, aplicacion, entrada, accion, lado = sys.argv[1:]
n = json.loads(open(registro, encoding="utf-8").read().splitlines()[-1])
imagen = n["hints"].get("image-data", {})
fallos = [f"{clave}: {n[clave]!r}, not {esperado!r}" for clave, esperado in
          (("summary", resumen), ("body", cuerpo), ("app_name", aplicacion), ("actions", ["default", accion]))
          if n[clave] != esperado]
if n["hints"].get("desktop-entry") != entrada:
    fallos.append(f"desktop-entry: {n['hints'].get('desktop-entry')!r}")
if (imagen.get("width"), imagen.get("height"), imagen.get("channels")) != (int(lado), int(lado), 4):
    fallos.append(f"image-data: {imagen!r}")
print("\n".join(fallos) or f"notified: {resumen} / {cuerpo}")
sys.exit(1 if fallos else 0)
EOF
}

arrancar_bus
/usr/bin/python3 "$SERVIDOR" servir "$REGISTRO" >"$TRABAJO/servidor.log" 2>&1 &
SERVIDOR_PID=$!
PIDS+=("$SERVIDOR_PID")
for _ in $(seq 50); do grep -q listo "$TRABAJO/servidor.log" && break; sleep 0.1; done

# The day before, due 4 seconds after the start.
cfg
arrancar_vorel $((FASE - 86400 - 4))
[ "$(lineas)" = 0 ] || { echo "a notice before its moment:"; cat "$REGISTRO"; exit 1; }
esperar_lineas 1
comprobar "Mañana: Luna Llena a las $HORA"
grep -q '^Ultimo=' "$CARPETA/luna.cfg" || { echo "the notice given was not kept in luna.cfg"; exit 1; }

# Closed into the tray, the main window comes back with a click on the notice.
VENTANA=$(xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" | head -n 1)
xdotool mousemove --window "$VENTANA" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
for _ in $(seq 50); do xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 || break; sleep 0.1; done
if xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1; then
  echo "the main window did not close into the tray"; exit 1
fi
/usr/bin/python3 "$SERVIDOR" pulsar >/dev/null
esperar_ventana "$PATRON_PRINCIPAL" >/dev/null || { echo "the click on the notice did not bring the main window"; exit 1; }
echo "a click on the notice brought the main window"
parar_vorel

# Started again 4 seconds before the phase: the arrival, and only it.
arrancar_vorel $((FASE - 4))
esperar_lineas 2
comprobar "Luna Llena"
sleep 2
[ "$(lineas)" = 2 ] || { echo "more than the arrival:"; cat "$REGISTRO"; exit 1; }
parar_vorel

# Two hours late, never told: once, in the past.
cfg
arrancar_vorel $((FASE + 7200))
esperar_lineas 3
comprobar "Fue Luna Llena a las $HORA"
parar_vorel

# No server on the bus, then no bus (an address nobody listens on): nothing
# said, the notice kept as given.
kill "$SERVIDOR_PID"
wait "$SERVIDOR_PID" 2>/dev/null || true
for bus in "$DBUS_SESSION_BUS_ADDRESS" "unix:path=$TRABAJO/sin-bus"; do
  cfg
  DBUS_SESSION_BUS_ADDRESS=$bus arrancar_vorel $((FASE - 2))
  for _ in $(seq 100); do grep -q '^Ultimo=' "$CARPETA/luna.cfg" && break; sleep 0.1; done
  grep -q '^Ultimo=' "$CARPETA/luna.cfg" || { echo "no notice was due on $bus"; exit 1; }
  sleep 1
  kill -0 "$VOREL" || { echo "the program ended"; exit 1; }
  [ ! -s "$TRABAJO/vorel.log" ] || { echo "the program printed:"; cat "$TRABAJO/vorel.log"; exit 1; }
  parar_vorel
done
echo "without a server or a bus: nothing printed, the program carried on"
