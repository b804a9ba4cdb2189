#!/usr/bin/env bash
# A phase's notification on GNOME Shell, headless (gnome_sesion.sh): the
# program, told in luna.cfg to notify when a principal phase comes, in
# Argentina, with start at login on, is started under libfaketime a little
# before a phase, and its main window is closed with its close glyph: into
# GNOME's tray when the AppIndicator extension is there, minimised when not.
# At the phase's minute the shell holds one notification of ours, tied to the
# program's desktop entry, and its banner shows the phase's name over its
# date, time and country, as "--fases" gives them for that country. A click
# on the banner brings the main window back, not minimised, the active window
# and with no window over it.
# Skips (77) when GNOME Shell, or the gjs that runs its notification service,
# is not installed.
# Usage: gnome_avisos.sh <bin dir> [banner screenshot.png]
APPINDICATOR=ubuntu-appindicators@ubuntu.com
if ! command -v gnome-shell >/dev/null; then
  echo "gnome-shell is not installed (package gnome-shell): skipped"
  exit 77  # CTest's SKIP_RETURN_CODE for this test
fi
if ! command -v gjs >/dev/null; then
  echo "gjs is not installed (package gjs): GNOME Shell's notification service cannot start: skipped"
  exit 77
fi
EN_BANDEJA=false
if [ -f "/usr/share/gnome-shell/extensions/$APPINDICATOR/metadata.json" ]; then
  EN_BANDEJA=true
  # shellcheck disable=SC2034  # read by gnome_sesion.sh
  OTRAS_EXTENSIONES=$APPINDICATOR
fi
source "$(dirname "$0")/gnome_sesion.sh" "$@"

PAIS=Argentina
DESDE=20/12/2026  # the first phase from this day on is the one notified
MARGEN=30         # seconds of the program's clock between its start and the phase's minute

# The phase from "--fases": in the country, and at GMT 0 for the clock.
# Lines "<name>  d/m/yyyy  Hhs Mmin".
primera_fase() { "$CARPETA/vorel" --fases "$DESDE" "$@" | head -n 1; }
IFS='|' read -r nombre fecha hora <<<"$(primera_fase --pais "$PAIS" | sed 's/  /|/g')"
IFS='|' read -r nombre_gmt fecha_gmt hora_gmt <<<"$(primera_fase --gmt 0 | sed 's/  /|/g')"
[ -n "$nombre" ] && [ "$nombre" = "$nombre_gmt" ] ||
  fallar "from $DESDE, --fases gives \"$nombre\" in $PAIS and \"$nombre_gmt\" at GMT 0: pick another date"
instante() {  # "d/m/yyyy" "Hhs Mmin" -> seconds since 1970, read as UTC
  [[ "$1 $2" =~ ^([0-9]+)/([0-9]+)/([0-9]{4})\ ([0-9]+)hs\ ([0-9]+)min$ ]] || return 1
  date -u -d "${BASH_REMATCH[3]}-${BASH_REMATCH[2]}-${BASH_REMATCH[1]} ${BASH_REMATCH[4]}:${BASH_REMATCH[5]}" +%s
}
local_s=$(instante "$fecha" "$hora") && utc_s=$(instante "$fecha_gmt" "$hora_gmt") ||
  fallar "--fases wrote a phase as \"$fecha $hora\" and \"$fecha_gmt $hora_gmt\""
# The notification: the phase's full name, as the tray names it, over the
# local date and time, the country and its hours from GMT.
IFS='|' read -r -a cortos <<<"$FASES_TABLA"
IFS='|' read -r -a largos <<<"$FASES_BANDEJA"
for i in "${!cortos[@]}"; do [ "${cortos[i]}" = "$nombre" ] && TITULO_AVISO=${largos[i]}; done
[ -n "${TITULO_AVISO:-}" ] || fallar "--fases names a phase \"$nombre\", not one of $FASES_TABLA"
printf -v desfase '%+d' $(((local_s - utc_s) / 3600))
TEXTO_AVISO="$fecha $hora ($PAIS, GMT $desfase)"
echo "expected: \"$TITULO_AVISO\" over \"$TEXTO_AVISO\""

# The desktop entry as the package installs it, running the program here;
# the shell reads it before anything is notified.
PLANTILLA="$E2E/../../packaging/org.selvora.Selvora.desktop.in"
ENTRADA=$(basename "$PLANTILLA" .in)
mkdir -p "$XDG_DATA_HOME/applications"
sed "s|@SELVORA_EXEC@|$CARPETA/vorel|" "$PLANTILLA" >"$TRABAJO/$ENTRADA"
mv "$TRABAJO/$ENTRADA" "$XDG_DATA_HOME/applications/"

# The shell's own notifications of its start go; banners come through.
llamar QuitarNotificaciones >/dev/null
llamar PermitirBanners true >/dev/null

minimizada() {  # "true", "false", or "" without a main window, as the shell sees it
  local texto
  texto=$(llamar Minimizada "$TITULO_PRINCIPAL") || return 1
  texto=${texto#\(\'}
  echo "${texto%\',)}"
}
sigue_vivo() {
  local estado
  estado=$(ps -o stat= -p "$VOREL" 2>/dev/null) && [[ $estado != Z* ]]
}
notificaciones() {  # "source title|desktop entry|title|body", one a line
  local texto
  texto=$(llamar Notificaciones) || return 1
  texto=${texto#\(\'}
  tr ';' '\n' <<<"${texto%\',)}"
}
banner() {  # "x|y|width|height|title|body" of the banner shown, or nothing
  local texto
  texto=$(llamar Banner) || return 1
  texto=${texto#\(\'}
  echo "${texto%\',)}"
}

# Started $MARGEN seconds of its clock before the phase's minute.
printf '[Ajuste-Horario]\r\nPais=%s\r\n[Inicio]\r\nActivado=1\r\n[Avisos]\r\nAlLlegar=1\r\n' "$PAIS" \
  >"$CARPETA/luna.cfg"
LIBFAKETIME=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
TZ=UTC FAKETIME="@$(date -u -d "@$((utc_s - MARGEN))" '+%F %T')" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  LD_PRELOAD="$LIBFAKETIME" "$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
esperar_ventana "$PATRON_PRINCIPAL"
sleep 0.5

# Closed with its glyph: out of sight, so that the notification's click has
# something to bring back.
pulsar_en $((X + PRINCIPAL_CERRAR_X)) $((Y + PRINCIPAL_CERRAR_Y))
if [ "$EN_BANDEJA" = true ]; then
  esperar_sin_ventana "$PATRON_PRINCIPAL"
  echo "closed with its glyph: the main window went into GNOME's tray"
else
  for _ in $(seq 50); do [ "$(minimizada)" = true ] && break; sleep 0.1; done
  [ "$(minimizada)" = true ] || fallar "closed with its glyph, the main window is not minimised: \"$(minimizada)\""
  echo "closed with its glyph: the main window is minimised (no tray)"
fi
sigue_vivo || fallar "closing the main window with start at login on ended the program"

# The phase comes: one notification of ours in the list, and its banner.
# Waits for the margin and as long again on a slow machine.
ha_llegado() { notificaciones | grep -q "^$NOMBRE_PROGRAMA|" && [ -n "$(banner)" ]; }
limite=$((SECONDS + 2 * MARGEN))
while [ "$SECONDS" -lt "$limite" ]; do
  ha_llegado && break
  sigue_vivo || fallar "the program ended while waiting for the phase"
  sleep 0.1
done
ha_llegado || fallar "no notification of ours on the screen $((2 * MARGEN)) s after the main window closed"
MOSTRADO=$(banner)
IFS='|' read -r bx by bw bh titulo texto <<<"$MOSTRADO"
[ "$titulo|$texto" = "$TITULO_AVISO|$TEXTO_AVISO" ] ||
  fallar "the shell's banner shows \"$MOSTRADO\", not \"$TITULO_AVISO\" over \"$TEXTO_AVISO\"; the shell holds: $(notificaciones)"
echo "the shell's banner at $bx,$by ${bw}x$bh shows \"$titulo\" over \"$texto\""
nuestras=$(notificaciones | grep -c "^$NOMBRE_PROGRAMA|" || true)
[ "$nuestras" -eq 1 ] || fallar "the shell holds $nuestras notifications of $NOMBRE_PROGRAMA: $(notificaciones)"
IFS='|' read -r fuente entrada _ <<<"$(notificaciones | grep "^$NOMBRE_PROGRAMA|")"
[ "$entrada" = "$ENTRADA" ] ||
  fallar "the shell tied our notification to \"$entrada\", not to the program's desktop entry $ENTRADA"
echo "the shell lists it under $fuente, from $entrada"
if [ -n "$CAPTURA" ]; then
  capturar "$TRABAJO/pantalla.png"
  convert "$TRABAJO/pantalla.png" -crop "$((bw + 40))x$((bh + 40))+$((bx - 20))+$((by - 20))" +repage "$CAPTURA"
fi
ventana "$PATRON_PRINCIPAL" >/dev/null && [ "$(minimizada)" = false ] &&
  fallar "the main window came back with the notification, before its click"

# A click on the banner, where a person clicks it: the main window comes
# back to the front.
raton mover $((bx + bw / 2)) $((by + bh / 2)) esperar 300
llamar Clic 1 >/dev/null
for _ in $(seq 100); do
  linea=$(ventana "$PATRON_PRINCIPAL") && leer "$linea" && [ "$ACTIVA" = true ] && [ "$(minimizada)" = false ] && break
  sleep 0.1
done
esperar_ventana "$PATRON_PRINCIPAL"
[ "$(minimizada)" = false ] || fallar "a click on the notification left the main window minimised"
[ "$ACTIVA" = true ] || fallar "a click on the notification brought the main window back, but not as the active window"
# No window above it covers any of it (the session holds a 1x1 window of
# the shell's off the screen).
encima=$(ventanas | tail -n +$(($(altura "$PATRON_PRINCIPAL") + 1)) |
  awk -F'|' -v x="$X" -v y="$Y" -v an="$ANCHO" -v al="$ALTO" \
    '$2 < x + an && $2 + $4 > x && $3 < y + al && $3 + $5 > y')
[ -z "$encima" ] || fallar "a click on the notification brought the main window back under $encima"
sigue_vivo || fallar "the program ended"
echo "a click on the banner brought the main window back at $X,$Y, active and on top"
echo "a phase's notification on GNOME Shell on $WAYLAND_DISPLAY: all checks passed"
