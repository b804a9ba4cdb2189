#!/usr/bin/env bash
# The real program on GNOME Shell with no notification area: the shell
# headless (gnome_sesion.sh) without its AppIndicator extension. Start at
# login is on. Closed with its close glyph, the main window goes minimised to
# the shell's window list instead of into a tray that is not there, and the
# program lives on; a second start brings the window back. Closed again, and
# the AppIndicator extension switched on while the program waits: the icon
# comes to the top bar and the main window goes into it.
# Skips (77) when GNOME Shell is not installed; without the AppIndicator
# extension the last part is left out.
# Usage: gnome_sin_bandeja.sh <bin dir> [screenshot.png]
APPINDICATOR=ubuntu-appindicators@ubuntu.com
if ! command -v gnome-shell >/dev/null; then
  echo "gnome-shell is not installed (package gnome-shell): skipped"
  exit 77  # CTest's SKIP_RETURN_CODE for this test
fi
source "$(dirname "$0")/gnome_sesion.sh" "$@"

minimizada() {  # "true" or "false" for the main window, as the shell sees it
  local texto
  texto=$(llamar Minimizada "$TITULO_PRINCIPAL") || return 1
  texto=${texto#\(\'}
  echo "${texto%\',)}"
}
esperar_minimizada() {  # <true|false> <what was done>
  for _ in $(seq 50); do [ "$(minimizada)" = "$1" ] && return 0; sleep 0.1; done
  fallar "$2: the main window's minimised state is \"$(minimizada)\", not $1"
}
sigue_vivo() {
  local estado
  estado=$(ps -o stat= -p "$VOREL" 2>/dev/null) && [[ $estado != Z* ]]
}
vigilante_listo() {
  [ "$(gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered \
    2>/dev/null)" = "(<true>,)" ]
}
vigilante_listo && fallar "a StatusNotifierItem host is on the bus before the tray extension is on"

printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n[Inicio]\r\nActivado=1\r\n' >"$CARPETA/luna.cfg"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
esperar_ventana "$PATRON_PRINCIPAL"
sleep 0.5
[ "$SIN_BARRA" = true ] || fallar "the main window starts on the taskbar"

pulsar_en $((X + PRINCIPAL_CERRAR_X)) $((Y + PRINCIPAL_CERRAR_Y))
esperar_minimizada true "closed with its glyph and no notification area"
esperar_ventana "$PATRON_PRINCIPAL"
[ "$SIN_BARRA" = false ] || fallar "minimised, the main window is left off the shell's window list"
sleep 1
sigue_vivo || fallar "closing the main window with start at login on ended the program"
echo "closed with no notification area: the main window is minimised, on the window list, the program runs"

# A second start finds it and brings it back; it ends, leaving one program.
timeout 10 "$CARPETA/vorel" >"$TRABAJO/segundo.log" 2>&1 || fallar "the second start failed: $(cat "$TRABAJO/segundo.log")"
esperar_minimizada false "a second start"
sigue_vivo || fallar "the program ended after the second start"
echo "a second start brought the main window back"

if [ ! -f "/usr/share/gnome-shell/extensions/$APPINDICATOR/metadata.json" ]; then
  echo "GNOME's AppIndicator extension is not installed: the tray appearing later is not checked"
  echo "GNOME Shell without a tray on $WAYLAND_DISPLAY: all checks passed"
  exit 0
fi

# Closed again; then the tray extension is switched on, as a user does in
# the middle of a session: the icon comes, and the window goes into the tray.
esperar_ventana "$PATRON_PRINCIPAL"
pulsar_en $((X + PRINCIPAL_CERRAR_X)) $((Y + PRINCIPAL_CERRAR_Y))
esperar_minimizada true "closed again with no notification area"
printf "[org/gnome/shell]\nenabled-extensions=['%s', '%s']\n" "$EXTENSION" "$APPINDICATOR" \
  >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
for _ in $(seq 100); do vigilante_listo && break; sleep 0.1; done
vigilante_listo || fallar "the AppIndicator extension, switched on, registered no StatusNotifierItem host"
for _ in $(seq 50); do llamar Indicador "$NOMBRE_PROGRAMA" | grep -q '|' && break; sleep 0.1; done
llamar Indicador "$NOMBRE_PROGRAMA" | grep -q '|' || fallar "no icon in the top bar once the tray came"
esperar_sin_ventana "$PATRON_PRINCIPAL"
sigue_vivo || fallar "the program ended when the tray came"
if [ -n "$CAPTURA" ]; then
  capturar "$TRABAJO/pantalla.png"
  alto_barra=$(consultar | head -n 1 | cut -d'|' -f3)
  convert "$TRABAJO/pantalla.png" -crop "1280x$alto_barra+0+0" +repage "$CAPTURA"
fi
echo "the tray came: the icon is in the top bar, and the waiting main window went into it"
echo "GNOME Shell without a tray on $WAYLAND_DISPLAY: all checks passed"
