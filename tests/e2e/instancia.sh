#!/usr/bin/env bash
# One running program per session, under Xvfb and an icewm without a tray of
# its own. A second start hands over to the running program and ends with
# status 0; the running one shows its main window, loading it afresh when only
# its tray icon was left, and raises it above a window that covered it.
# Starts in a row and at the same instant leave one process and, the main
# window closed with start at login ticked, one item in the tray. Done first
# with no session bus at all, where a program killed with SIGKILL must not
# block the next start, then on a private session bus with a
# StatusNotifierItem watcher.
# Usage: instancia.sh <bin dir>
ICEWM_PREFERENCIAS='TaskBarEnableSystemTray=0'
ICEWM_OPCIONES='xmessage.layer: OnTop'  # the same layer as our main window
source "$(dirname "$0")/entorno_x.sh" "$1"
source "$(dirname "$0")/bus_sesion.sh"

arrancar_vorel() {
  "$CARPETA/vorel" >>"$TRABAJO/vorel.log" 2>&1 &
  VOREL=$!
  PIDS+=("$VOREL")
}
ventanas() { xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" 2>/dev/null || true; }
# A later start, in the foreground: it must hand over and end with status 0.
otro_arranque() {
  local estado=0
  timeout 15 "$CARPETA/vorel" >>"$TRABAJO/vorel.log" 2>&1 || estado=$?
  [ "$estado" != 124 ] || { echo "a second start $1 did not end"; exit 1; }
  [ "$estado" = 0 ] || { echo "a second start $1 ended with status $estado"; exit 1; }
}
# Exactly one program runs, and it is $VOREL.
uno_solo() {  # $1: after what
  local vivos
  vivos=$(procesos_vorel)
  [ "$vivos" = "$VOREL" ] || { echo "after $1 the programs running are: ${vivos:-none}, not $VOREL"; exit 1; }
}
# Waits for the one visible main window; sets VENTANA.
una_ventana() {  # $1: after what
  local lista
  for _ in $(seq 50); do
    lista=$(ventanas)
    [ -n "$lista" ] && break
    sleep 0.1
  done
  [ "$(grep -c . <<<"$lista")" = 1 ] || { echo "after $1, $(grep -c . <<<"$lista") main windows are shown"; exit 1; }
  VENTANA=$lista
}
cerrar_ventana() {
  xdotool mousemove --window "$VENTANA" "$PRINCIPAL_CERRAR_X" "$PRINCIPAL_CERRAR_Y" sleep 0.3 click 1
  for _ in $(seq 50); do [ -z "$(ventanas)" ] && break; sleep 0.1; done
  [ -z "$(ventanas)" ] || { echo "the main window did not close"; exit 1; }
}
# Two starts at the same instant: one ends with status 0, the other runs on.
a_la_vez() {  # $1: the case
  local a b estado=0
  "$CARPETA/vorel" >>"$TRABAJO/vorel.log" 2>&1 &
  a=$!
  "$CARPETA/vorel" >>"$TRABAJO/vorel.log" 2>&1 &
  b=$!
  PIDS+=("$a" "$b")
  for _ in $(seq 150); do
    kill -0 "$a" 2>/dev/null || { wait "$a" || estado=$?; VOREL=$b; break; }
    kill -0 "$b" 2>/dev/null || { wait "$b" || estado=$?; VOREL=$a; break; }
    sleep 0.1
  done
  kill -0 "$a" 2>/dev/null && kill -0 "$b" 2>/dev/null && { echo "two starts at once $1 both run on"; exit 1; }
  [ "$estado" = 0 ] || { echo "of two starts at once $1, one ended with status $estado"; exit 1; }
  sleep 1
  kill -0 "$VOREL" 2>/dev/null || { echo "of two starts at once $1, neither runs on"; exit 1; }
  una_ventana "two starts at once $1"
  uno_solo "two starts at once $1"
}
terminar() {
  kill "$VOREL"
  wait "$VOREL" 2>/dev/null || true
}

printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n[Inicio]\r\nActivado=1\r\n' >"$CARPETA/luna.cfg"

# No session bus.
arrancar_vorel
una_ventana "the first start"
cerrar_ventana
otro_arranque "with no session bus"
una_ventana "a second start with no session bus"
uno_solo "a second start with no session bus"
kill -9 "$VOREL"
wait "$VOREL" 2>/dev/null || true
[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ] || { echo "SIGKILL left no socket in XDG_RUNTIME_DIR to trip on"; exit 1; }
arrancar_vorel
una_ventana "a start after SIGKILL"
sleep 1
kill -0 "$VOREL" 2>/dev/null || { echo "the start after SIGKILL did not run on"; exit 1; }
otro_arranque "after SIGKILL"
uno_solo "a start after SIGKILL and a second one"
terminar
a_la_vez "with no session bus"
terminar
echo "with no session bus: handed over, ran after SIGKILL, one of two at once"

# A session bus, with a tray on it.
arrancar_bus
arrancar_vigia
arrancar_vorel
una_ventana "the first start on the bus"
# Covered by a window of another program in its own layer.
xmessage -geometry 600x500+100+100 "tapa" >/dev/null 2>&1 &
PIDS+=($!)
TAPA=$(esperar_ventana '^xmessage$')
# 1 when window $1 is above window $2, by the window manager's stacking order.
encima() {
  xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
      '$1 == a {ia = NR} $1 == b {ib = NR} END {print (ia && ib && ia > ib) ? 1 : 0}'
}
for _ in $(seq 20); do [ "$(encima "$TAPA" "$VENTANA")" = 1 ] && break; sleep 0.1; done
[ "$(encima "$TAPA" "$VENTANA")" = 1 ] || { echo "the covering window did not go above the main window"; exit 1; }
otro_arranque "on the bus"
una_ventana "a second start with the main window covered"
for _ in $(seq 30); do [ "$(encima "$VENTANA" "$TAPA")" = 1 ] && break; sleep 0.1; done
[ "$(encima "$VENTANA" "$TAPA")" = 1 ] || { echo "a second start did not raise the main window"; exit 1; }
uno_solo "a second start on the bus"

# Only the tray icon left: two starts in a row bring the main window back.
cerrar_ventana
esperar_elementos 1 >/dev/null
otro_arranque "with only the tray icon"
una_ventana "a second start with only the tray icon"
otro_arranque "right after another"
una_ventana "two starts in a row"
uno_solo "two starts in a row"
cerrar_ventana
sleep 1.5  # a second registration would be here by now
esperar_elementos 1 >/dev/null
terminar
esperar_elementos 0 >/dev/null

a_la_vez "on the bus"
cerrar_ventana
sleep 1.5
esperar_elementos 1 >/dev/null
terminar
echo "on the bus: handed over and raised, two in a row, one of two at once, one item each time"
