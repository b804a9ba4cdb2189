#!/usr/bin/env bash
# Installs into a fresh prefix whose name has a space and a dollar sign, checks
# the installed files and the desktop entry, runs the installed program as a
# person would, ticks start at login and checks that the autostart entry runs
# the installed program and that the setting went to the user's own folder,
# although that user can write the program folder.
# Usage: instalacion.sh <build dir>
BUILD=$1
source "$(dirname "$0")/entorno_x.sh" "$BUILD/bin"
PREFIJO="$TRABAJO/pre fijo \$x"

cmake --install "$BUILD" --prefix "$PREFIJO" >/dev/null
# The paths packaging/CMakeLists.txt installs, some of each kind.
for f in lib/selvora/vorel lib/selvora/vorel-sonido lib/selvora/click.wav lib/selvora/manual.hlp lib/selvora/instalado bin/selvora \
         share/applications/org.selvora.Selvora.desktop share/icons/hicolor/32x32/apps/selvora.png \
         share/icons/hicolor/256x256/apps/selvora.png share/metainfo/org.selvora.Selvora.metainfo.xml \
         share/man/man1/selvora.1.gz share/man/man1/vorel.1.gz; do
  [ -e "$PREFIJO/$f" ] || { echo "missing $f"; exit 1; }
done
desktop-file-validate "$PREFIJO/share/applications/org.selvora.Selvora.desktop"
# The second name of the manual page is a link beside the page, so that it
# stays one page wherever the installation is moved or staged.
[ "$(readlink "$PREFIJO/share/man/man1/vorel.1.gz")" = selvora.1.gz ] ||
  { echo "vorel.1.gz is not a link to selvora.1.gz beside it"; exit 1; }
gzip -t "$PREFIJO/share/man/man1/selvora.1.gz"

# A staged install, as a package build makes it: the same files and links as
# above, all inside DESTDIR and nothing at the final prefix itself, the install
# manifest naming them (links too, as CMake lists them) by their final paths,
# the link still a link, and the entry running the launcher from its final
# place (never created here).
ETAPA="$TRABAJO/etapa"
FINAL="$TRABAJO/final \$y"
DESTDIR="$ETAPA" cmake --install "$BUILD" --prefix "$FINAL" >/dev/null
[ ! -e "$FINAL" ] || { echo "a staged install wrote outside DESTDIR:"; find "$FINAL"; exit 1; }
diff <(cd "$PREFIJO" && find . ! -type d -printf '%y %p\n' | sed "s| \.| $FINAL|" | sort) \
     <(cd "$ETAPA" && find . ! -type d -printf '%y %p\n' | sed 's| \.| |' | sort) ||
  { echo "the staged install did not put the installed files, and only them, under DESTDIR"; exit 1; }
diff <(cd "$ETAPA" && find . ! -type d | sed 's|^\.||' | sort) <(sort "$BUILD/install_manifest.txt") ||
  { echo "the install manifest does not list what the staged install wrote"; exit 1; }
[ "$(readlink "$ETAPA$FINAL/share/man/man1/vorel.1.gz")" = selvora.1.gz ] ||
  { echo "the staged vorel.1.gz is not a link to selvora.1.gz"; exit 1; }
escritorio="$ETAPA$FINAL/share/applications/org.selvora.Selvora.desktop"
desktop-file-validate "$escritorio"
[ "$(grep '^Exec=' "$escritorio")" = "Exec=\"$TRABAJO/final \\\\\$y/bin/selvora\"" ] ||
  { echo "the staged entry runs $(grep '^Exec=' "$escritorio"), not the launcher at its final place"; exit 1; }

"$PREFIJO/bin/selvora" >"$TRABAJO/vorel.log" 2>&1 &
PIDS+=($!)
id=$(esperar_ventana "$PATRON_PRINCIPAL")
eval "$(xdotool getwindowgeometry --shell "$id")"

# Tick "Ejecutar automáticamente al iniciar la sesión".
xdotool mousemove $((X + PRINCIPAL_CASILLA_X)) $((Y + PRINCIPAL_CASILLA_Y)) click 1
entrada="$XDG_CONFIG_HOME/autostart/vorel.desktop"
for _ in $(seq 25); do [ -f "$entrada" ] && break; sleep 0.2; done
[ -f "$entrada" ] || { echo "no autostart entry after ticking the box"; exit 1; }
desktop-file-validate "$entrada"
exec_linea=$(grep '^Exec=' "$entrada")
case "$exec_linea" in
  *"pre fijo \\\\\$x/lib/selvora/vorel"*) ;;
  *) echo "autostart runs $exec_linea, not the installed program"; exit 1 ;;
esac
# An installed program keeps its settings out of its folder, whoever can write it.
for _ in $(seq 25); do ajustes_de_la_marca "$XDG_CONFIG_HOME/selvora/luna.cfg" && break; sleep 0.2; done
ajustes_de_la_marca "$XDG_CONFIG_HOME/selvora/luna.cfg" ||
  { echo "the tick did not reach the user's settings: $(cat -A "$XDG_CONFIG_HOME/selvora/luna.cfg")"; exit 1; }
[ ! -e "$PREFIJO/lib/selvora/luna.cfg" ] || { echo "settings written into the installed program folder"; exit 1; }
echo "installed in $PREFIJO; autostart: $exec_linea"

# The same installation seen by a user who cannot write to it: the settings go
# to that user's own folder. Needs root to become that user; skipped otherwise.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1 && command -v runuser >/dev/null; then
  kill "${PIDS[-1]}" 2>/dev/null || true
  chmod -R a+rX "$TRABAJO"
  OTRO="$TRABAJO/otro"
  mkdir -p "$OTRO/run" && chown -R nobody "$OTRO" && chmod 700 "$OTRO/run"
  runuser -u nobody -- env DISPLAY="$DISPLAY" HOME="$OTRO" XDG_CONFIG_HOME="$OTRO/.config" \
    XDG_RUNTIME_DIR="$OTRO/run" "$PREFIJO/bin/selvora" >"$TRABAJO/otro.log" 2>&1 &
  PIDS+=($!)
  sleep 1
  id=$(esperar_ventana "$PATRON_PRINCIPAL")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + PRINCIPAL_CASILLA_X)) $((Y + PRINCIPAL_CASILLA_Y)) click 1
  for _ in $(seq 25); do ajustes_de_la_marca "$OTRO/.config/selvora/luna.cfg" && break; sleep 0.2; done
  ajustes_de_la_marca "$OTRO/.config/selvora/luna.cfg" ||
    { echo "a user who cannot write the program folder lost the setting"; exit 1; }
  [ ! -e "$PREFIJO/lib/selvora/luna.cfg" ] || { echo "settings written into the program folder"; exit 1; }
  echo "read-only installation: settings in the user's own folder"
fi
