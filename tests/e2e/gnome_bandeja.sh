#!/usr/bin/env bash
# The real program in GNOME's own tray: GNOME Shell headless (gnome_sesion.sh)
# with the AppIndicator extension, a StatusNotifierItem host in the top bar.
# Start at login is on; the main window is closed with its close glyph: the
# program lives on, the shell's watcher lists its item (Id "Selvora", the next
# phase as tool-tip), and its icon is drawn in the top bar. A double click on
# the icon with the shell's pointer brings the main window back; closed again,
# a single click opens the icon's menu, headed by the tool-tip's text (this
# tray shows no tool-tip), and its "Salir" ends the program with
# status 0, leaving the start-at-login setting and the autostart entry alone.
# Skips (77) when GNOME Shell or the AppIndicator extension is not installed.
# Usage: gnome_bandeja.sh <bin dir> [top bar screenshot.png]
APPINDICATOR=ubuntu-appindicators@ubuntu.com
if ! command -v gnome-shell >/dev/null; then
  echo "gnome-shell is not installed (package gnome-shell): skipped"
  exit 77  # CTest's SKIP_RETURN_CODE for this test
fi
if [ ! -f "/usr/share/gnome-shell/extensions/$APPINDICATOR/metadata.json" ]; then
  echo "GNOME's AppIndicator extension is not installed (package gnome-shell-extension-appindicator): skipped"
  exit 77
fi
# shellcheck disable=SC2034  # read by gnome_sesion.sh
OTRAS_EXTENSIONES=$APPINDICATOR
source "$(dirname "$0")/gnome_sesion.sh" "$@"

vigilante() {  # <property>: one property of the shell's StatusNotifierWatcher
  gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1"
}
propiedad() {  # <service> <object> <property>: one property of our item
  gdbus call --session -d "$1" -o "$2" -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$3"
}
# Our icon's button in the top bar, as the extension reports it (see Indicador).
indicador() {
  local texto
  texto=$(llamar Indicador "$NOMBRE_PROGRAMA") || return 1
  texto=${texto#\(\'}
  texto=${texto%\',)}
  [ -n "$texto" ] && echo "$texto"
}
# Its menu: "open|N" or "closed|N", N its items, then "label|x|y|width|height"
# per labelled item shown.
menu() {
  local texto
  texto=$(llamar Menu "$NOMBRE_PROGRAMA") || return 1
  texto=${texto#\(\'}
  tr ';' '\n' <<<"${texto%\',)}"
}
sigue_vivo() {
  local estado
  estado=$(ps -o stat= -p "$VOREL" 2>/dev/null) && [[ $estado != Z* ]]
}
cerrar_con_aspa() {
  esperar_ventana "$PATRON_PRINCIPAL"
  pulsar_en $((X + PRINCIPAL_CERRAR_X)) $((Y + PRINCIPAL_CERRAR_Y))
  esperar_sin_ventana "$PATRON_PRINCIPAL"
  sleep 1
  sigue_vivo || fallar "closing the main window with its glyph ended the program, with start at login on"
}

# Qt chooses between a StatusNotifierItem and an XEmbed icon once, when it
# makes its first icon: the shell's watcher must be there with its host.
for _ in $(seq 100); do
  [ "$(vigilante IsStatusNotifierHostRegistered 2>/dev/null)" = "(<true>,)" ] && break
  sleep 0.1
done
[ "$(vigilante IsStatusNotifierHostRegistered 2>&1)" = "(<true>,)" ] ||
  { tail -n 30 "$TRABAJO/shell.log"; fallar "GNOME's tray did not register as a StatusNotifierItem host"; }

# Start at login ticked, as a person left it; the program keeps its
# autostart entry from the start.
printf '[Ajuste-Horario]\r\nPais=Espa\xf1a\r\n[Inicio]\r\nActivado=1\r\n' >"$TRABAJO/luna.antes"
cp "$TRABAJO/luna.antes" "$CARPETA/luna.cfg"
ENTRADA="$XDG_CONFIG_HOME/autostart/vorel.desktop"
"$CARPETA/vorel" >"$TRABAJO/vorel.log" 2>&1 &
VOREL=$!
PIDS+=("$VOREL")
esperar_ventana "$PATRON_PRINCIPAL"
sleep 0.5
[ -f "$ENTRADA" ] || fallar "start at login is ticked, and there is no autostart entry $ENTRADA"
cp "$ENTRADA" "$TRABAJO/entrada.antes"

cerrar_con_aspa
echo "closed with its glyph: the program lives on"

# The shell's watcher lists our item, with the program's name and the next
# principal phase as tool-tip: "d/m/yyyy  <name>", no leading zeros, a date
# from today to nine days on (phases come every 7.4 days; a day's slack
# before for the country's hours).
buscar_item() {
  local lista entrada id
  lista=$(vigilante RegisteredStatusNotifierItems) || return 1
  for entrada in $(grep -o ":[0-9.]*@[^']*" <<<"$lista"); do
    id=$(propiedad "${entrada%%@*}" "${entrada#*@}" Id) || continue
    [ "$id" = "(<'$NOMBRE_PROGRAMA'>,)" ] && { echo "$entrada"; return 0; }
  done
  return 1
}
for _ in $(seq 50); do ITEM=$(buscar_item) && break; sleep 0.1; done
[ -n "${ITEM:-}" ] || fallar "GNOME's watcher lists no item with Id $NOMBRE_PROGRAMA: $(vigilante RegisteredStatusNotifierItems)"
tip=$(propiedad "${ITEM%%@*}" "${ITEM#*@}" ToolTip | sed -E "s/^\(<\('[^']*', .*\], '([^']*)', '[^']*'\)>,\)$/\1/")
[[ $tip =~ ^([1-9]|[12][0-9]|3[01])/([1-9]|1[0-2])/([0-9]{4})\ ([0-9]|1[0-9]|2[0-3])hs\ [0-5]?[0-9]min\ \ ($FASES_BANDEJA)$ ]] ||
  fallar "the item's tool-tip title is \"$tip\", not \"d/m/yyyy Hhs Mmin  <phase>\""
dias=$((($(date -u -d "${BASH_REMATCH[3]}-${BASH_REMATCH[2]}-${BASH_REMATCH[1]}" +%s) - $(date -u -d "$(date -u +%F)" +%s)) / 86400))
entre "$dias" -1 9 || fallar "the tool-tip's phase, $tip, is $dias days from today"
echo "GNOME's watcher lists $ITEM, Id $NOMBRE_PROGRAMA, tool-tip \"$tip\""

# The icon is in the top bar, and the tray has read its menu from the program.
listo_en_barra() {
  BOTON=$(indicador) && [ "$(menu | head -n 1 | cut -d'|' -f2)" -ge 2 ]
}
for _ in $(seq 50); do listo_en_barra && break; sleep 0.1; done
listo_en_barra || fallar "no icon with its menu in GNOME's top bar: button \"${BOTON:-}\", menu \"$(menu)\""
IFS='|' read -r bx by bw bh ix iy iw ih <<<"$BOTON"
alto_barra=$(consultar | head -n 1 | cut -d'|' -f3)
entre "$by" 0 "$alto_barra" || fallar "the icon's button is at $bx,$by, not in the top bar (0 to $alto_barra)"

# The screen shows the program's own 16-pixel picture (IconPixmap, ARGB in
# network order) where the shell put the icon, over a bar of another colour.
propiedad "${ITEM%%@*}" "${ITEM#*@}" IconPixmap | /usr/bin/python3 -c '
import re, sys
texto = sys.stdin.read()
m = re.search(r"\(16, 16, \[(?:byte )?([^\]]*)\]\)", texto)
if not m: sys.exit("no 16-pixel picture in IconPixmap")
argb = bytes(int(b, 16) for b in m.group(1).split(", "))
rgba = b"".join(argb[i + 1:i + 4] + argb[i:i + 1] for i in range(0, len(argb), 4))
sys.stdout.buffer.write(b"P7\nWIDTH 16\nHEIGHT 16\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" + rgba)
' >"$TRABAJO/propio.pam" || fallar "the item sends no 16-pixel icon"
comprobar_icono() {
  local foto="$TRABAJO/pantalla.png" fondo distintos
  capturar "$foto"
  convert "$foto" -crop "1280x$alto_barra+0+0" +repage "$TRABAJO/barra.png"
  convert "$foto" -crop "${iw}x$ih+$ix+$iy" +repage "$TRABAJO/icono.png"
  # The bar's own colour, the commonest one along it, is not what most of
  # a 16-pixel picture shows.
  fondo=$(convert "$TRABAJO/barra.png" -format %c histogram:info:- | sort -n | tail -n 1 | grep -o '#[0-9A-F]\{6\}')
  distintos=$(compare -metric AE -fuzz 10% "$TRABAJO/icono.png" \( -size "${iw}x$ih" "xc:$fondo" \) null: 2>&1 || true)
  [ "${distintos%% *}" -ge 128 ] || { DEFECTO="only $distintos pixels of the icon differ from the bar's $fondo"; return 1; }
  # The picture over the bar, at its place inside the icon's box, nearly alike.
  convert -size 16x16 "xc:$fondo" "$TRABAJO/propio.pam" -composite "$TRABAJO/propio.png"
  distintos=$(compare -metric AE -fuzz 12% -subimage-search "$TRABAJO/icono.png" "$TRABAJO/propio.png" null: 2>&1 || true)
  # ImageMagick gives no count at all when the two are far apart.
  if ! [[ $distintos =~ ^[0-9]+\  ]] || [ "${distintos%% *}" -gt 25 ]; then
    DEFECTO="the icon on screen is not the program's picture: $distintos"
    return 1
  fi
}
for _ in $(seq 10); do comprobar_icono && break; sleep 0.3; done
comprobar_icono || fallar "$DEFECTO"
[ -n "$CAPTURA" ] && cp "$TRABAJO/barra.png" "$CAPTURA"
echo "the icon is drawn in the top bar at $ix,$iy ${iw}x$ih, as the program's own picture"

# A double click on the icon with the shell's pointer: the tray sends
# Activate, and the main window comes back.
raton mover $((bx + bw / 2)) $((by + bh / 2)) esperar 300
llamar Clic 2 >/dev/null
esperar_ventana "$PATRON_PRINCIPAL"
sigue_vivo || fallar "the program ended"
[ "$(menu | head -n 1 | cut -d'|' -f1)" = closed ] || fallar "the icon's menu stayed open after the double click: $(menu)"
echo "a double click on the icon brought the main window back at $X,$Y"

# Closed again; a single click opens the icon's menu, the tool-tip's text
# at its top, and its "Salir" ends the program.
cerrar_con_aspa
raton mover $((bx + bw / 2)) $((by + bh / 2)) esperar 300
llamar Clic 1 >/dev/null
for _ in $(seq 30); do [ "$(menu | head -n 1 | cut -d'|' -f1)" = open ] && break; sleep 0.1; done
elementos=$(menu)
[ "$(head -n 1 <<<"$elementos" | cut -d'|' -f1)" = open ] || fallar "a single click did not open the icon's menu: $elementos"
# GNOME's tray shows no tool-tip: the menu's first line carries its text.
[ "$(tail -n +2 <<<"$elementos" | cut -d'|' -f1 | tr '\n' ',')" = "$tip,$MENU_MOSTRAR,$MENU_LUNA_HOY,${MENU_OPCIONES//|/,},$MENU_SALIR," ] ||
  fallar "the icon's menu holds: $(tail -n +2 <<<"$elementos" | tr '\n' ' ')"
ventana "$PATRON_PRINCIPAL" >/dev/null && fallar "a single click on the icon brought the main window back"
IFS='|' read -r _ sx sy sw sh < <(grep "^$MENU_SALIR|" <<<"$elementos")
capturar "$TRABAJO/menu.png"
[ -n "$CAPTURA" ] && convert "$TRABAJO/menu.png" -crop "1280x$((sy + sh + 20))+0+0" +repage "${CAPTURA%.png}_menu.png"
raton mover $((sx + sw / 2)) $((sy + sh / 2)) esperar 300
llamar Clic 1 >/dev/null
for _ in $(seq 50); do sigue_vivo || break; sleep 0.1; done
sigue_vivo && fallar "\"Salir\" in the icon's menu did not end the program"
estado=0
wait "$VOREL" || estado=$?
# Reaped: its number is no longer ours to end.
quedan=()
for pid in "${PIDS[@]}"; do [ "$pid" = "$VOREL" ] || quedan+=("$pid"); done
PIDS=("${quedan[@]}")
[ "$estado" -eq 0 ] || fallar "\"Salir\" ended the program with status $estado"
cmp -s "$CARPETA/luna.cfg" "$TRABAJO/luna.antes" ||
  fallar "luna.cfg changed: $(od -c "$CARPETA/luna.cfg" | head -n 5)"
cmp -s "$ENTRADA" "$TRABAJO/entrada.antes" || fallar "the autostart entry changed or went: $(cat "$ENTRADA" 2>&1)"
echo "\"Salir\" in the icon's menu ended the program with status 0; luna.cfg and the autostart entry are as they were"
echo "GNOME Shell's AppIndicator tray on $WAYLAND_DISPLAY: all checks passed"
