#!/usr/bin/env bash
# The Debian package as a person gets it: built with cpack, checked with
# lintian (no error; every other tag explained in the README), installed
# with apt-get, started from the menu's launcher under Xvfb by a user who
# cannot write /usr and then by root, who can, asked for the phases at a
# terminal, removed, and nothing of it left behind. Needs root (it installs
# on this machine).
# Usage: paquete.sh <build dir> <screenshot.png>
BUILD=$(cd "$1" && pwd)
CAPTURA=$2
README="$(dirname "$0")/../../README.md"
if [ "$(id -u)" -ne 0 ] || ! command -v lintian >/dev/null || ! id nobody >/dev/null 2>&1; then
  echo "needs root, lintian and the user nobody"
  exit 77
fi
if dpkg-query -W -f='${Status}' selvora 2>/dev/null | grep -q 'install ok installed'; then
  echo "a selvora package is already installed here; leaving it alone"
  exit 77
fi
source "$(dirname "$0")/entorno_x.sh" "$BUILD/bin"
quitar() {
  if dpkg-query -W -f='${Status}' selvora 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq selvora >/dev/null 2>&1 || true
  fi
  limpiar
}
trap quitar EXIT
chmod a+rx "$TRABAJO"

# Built: the name Debian expects, the files where they belong.
(cd "$BUILD" && cpack -G DEB -B "$TRABAJO/deb" >"$TRABAJO/cpack.log") || { cat "$TRABAJO/cpack.log"; exit 1; }
deb="$TRABAJO/deb/selvora_$(sed -n 's/^project(Selvora VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$TRABAJO/deb")"; exit 1; }
chmod -R a+rX "$TRABAJO/deb"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$TRABAJO/contenido"
# The paths packaging/CMakeLists.txt installs, at Debian's prefix /usr.
for f in /usr/lib/selvora/vorel /usr/lib/selvora/vorel-sonido /usr/lib/selvora/click.wav /usr/lib/selvora/manual.hlp /usr/lib/selvora/instalado \
         /usr/bin/selvora \
         /usr/share/applications/org.selvora.Selvora.desktop /usr/share/metainfo/org.selvora.Selvora.metainfo.xml \
         /usr/share/man/man1/selvora.1.gz /usr/share/man/man1/vorel.1.gz /usr/share/icons/hicolor/48x48/apps/selvora.png \
         /usr/share/doc/selvora/copyright /usr/share/doc/selvora/changelog.gz; do
  grep -qx "$f" "$TRABAJO/contenido" || { echo "the package lacks $f"; exit 1; }
done
# The library dependencies are dpkg-shlibdeps' own, with their versions.
depende=$(dpkg-deb -f "$deb" Depends)
# The fonts the windows draw in, and the time zones of the real clocks, are named by hand.
for p in 'libqt6widgets6 (>= ' 'libc6 (>= ' 'libcanberra0 (>= ' fonts-dejavu-core fonts-liberation2 fonts-urw-base35 tzdata; do
  [[ "$depende" == *"$p"* ]] || { echo "Depends lacks $p: $depende"; exit 1; }
done

# lintian: no error; each other tag it reports is explained in the README.
# (As nobody: lintian asks not to be run as root.)
runuser -u nobody -- env HOME="$TRABAJO" lintian --pedantic --display-info "$deb" >"$TRABAJO/lintian" 2>&1 || true
cat "$TRABAJO/lintian"
! grep -q '^E:' "$TRABAJO/lintian" || { echo "lintian reports errors"; exit 1; }
for etiqueta in $(sed -n 's/^[WIPX]: selvora[^:]*: \([a-z0-9.+-]*\).*/\1/p' "$TRABAJO/lintian" | sort -u); do
  grep -q "\`$etiqueta\`" "$README" || { echo "lintian's $etiqueta is not explained in the README"; exit 1; }
done

# Installed as Debian installs packages.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$TRABAJO/apt.log" 2>&1 ||
  { cat "$TRABAJO/apt.log"; exit 1; }
dpkg -L selvora >"$TRABAJO/instalados"
[ "$(readlink -f "$(command -v selvora)")" = /usr/bin/selvora ] || { echo "selvora is not /usr/bin/selvora"; exit 1; }
# man finds the page by both names (vorel's is a link to it).
[ "$(man -w vorel)" = /usr/share/man/man1/selvora.1.gz ] && [ "$(man -w selvora)" = /usr/share/man/man1/selvora.1.gz ] ||
  { echo "man does not find selvora(1) and vorel(1): $(man -w vorel) $(man -w selvora)"; exit 1; }

# Started by a user who cannot write /usr: the window comes, the settings go
# to that user's folder, nothing is written beside the program.
OTRO="$TRABAJO/otro"
mkdir -p "$OTRO/run" && chown -R nobody "$OTRO" && chmod 700 "$OTRO/run"
como_otro() {
  runuser -u nobody -- env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$OTRO" XDG_CONFIG_HOME="$OTRO/.config" \
    XDG_RUNTIME_DIR="$OTRO/run" "$@"
}
! runuser -u nobody -- test -w /usr/lib/selvora || { echo "nobody can write /usr/lib/selvora"; exit 1; }
como_otro /usr/bin/selvora >"$TRABAJO/otro.log" 2>&1 &
PIDS+=($!)
# Tick "Ejecutar automáticamente al iniciar la sesión" in the window just
# opened: the setting must reach the settings of the user whose home is $1,
# and nothing may be written beside the installed program.
marcar_inicio() {  # <home> <who>
  local id
  id=$(esperar_ventana "$PATRON_PRINCIPAL")
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + PRINCIPAL_CASILLA_X)) $((Y + PRINCIPAL_CASILLA_Y)) click 1
  for _ in $(seq 25); do ajustes_de_la_marca "$1/.config/selvora/luna.cfg" && break; sleep 0.2; done
  ajustes_de_la_marca "$1/.config/selvora/luna.cfg" ||
    { echo "the tick did not reach $2's settings"; ls -la /usr/lib/selvora; ls -laR "$1"; exit 1; }
  [ ! -e /usr/lib/selvora/luna.cfg ] || { echo "$2's settings written beside the installed program"; exit 1; }
}
marcar_inicio "$OTRO" "the user"
import -window root "$CAPTURA"
id=$(esperar_ventana "$PATRON_PRINCIPAL")
grep -qx 'Exec="/usr/lib/selvora/vorel"' "$OTRO/.config/autostart/vorel.desktop" ||
  { echo "the autostart entry does not run the installed program:"; cat "$OTRO/.config/autostart/vorel.desktop"; exit 1; }
echo "the installed program's window: $(xdotool getwindowgeometry "$id" | tr '\n' ' ')"

# At a terminal, the same user: the phases of the build's own program.
como_otro selvora --fases 1/1/2004 --gmt -3 >"$TRABAJO/fases" 2>&1 || { cat "$TRABAJO/fases"; exit 1; }
diff "$TRABAJO/fases" <("$BUILD/bin/vorel" --fases 1/1/2004 --gmt -3) || { echo "the installed --fases differs"; exit 1; }
cat "$TRABAJO/fases"
kill "${PIDS[-1]}" 2>/dev/null || true
wait "${PIDS[-1]}" 2>/dev/null || true
for _ in $(seq 25); do xdotool search --onlyvisible --name "$PATRON_PRINCIPAL" >/dev/null 2>&1 || break; sleep 0.2; done

# Started by root, who can write /usr/lib/selvora: the settings still go to
# root's own configuration folder. Beside the program they would be every
# other user's preset, and a file the package does not own would keep its
# folder after the purge.
RAIZ="$TRABAJO/raiz"
mkdir -p "$RAIZ/run" && chmod 700 "$RAIZ/run"
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$RAIZ" XDG_CONFIG_HOME="$RAIZ/.config" \
  XDG_RUNTIME_DIR="$RAIZ/run" /usr/bin/selvora >"$TRABAJO/raiz.log" 2>&1 &
PIDS+=($!)
marcar_inicio "$RAIZ" "root"
echo "run by root: settings in $RAIZ/.config/selvora/luna.cfg, none in /usr/lib/selvora"
kill "${PIDS[-1]}" 2>/dev/null || true
wait "${PIDS[-1]}" 2>/dev/null || true

# Removed: every file and link of the package gone, and each folder it had
# too, unless something else still lies in it or another package owns it.
LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq selvora >"$TRABAJO/purga.log" 2>&1 ||
  { cat "$TRABAJO/purga.log"; exit 1; }
# dpkg warns of a folder of the package it could not remove, one holding a file of no package.
! grep -q '^dpkg: warning' "$TRABAJO/purga.log" || { cat "$TRABAJO/purga.log"; echo "the purge warned"; exit 1; }
while IFS= read -r f; do
  if [ -d "$f" ] && [ ! -L "$f" ]; then
    [ -z "$(find "$f" -maxdepth 0 -empty)" ] || dpkg -S "$f" >/dev/null 2>&1 ||
      { echo "a folder of the package left empty: $f"; exit 1; }
  elif [ -e "$f" ] || [ -L "$f" ]; then
    echo "left after removal: $f"
    exit 1
  fi
done <"$TRABAJO/instalados"
for d in /usr/lib/selvora /usr/share/doc/selvora; do [ ! -e "$d" ] || { echo "$d left after removal"; exit 1; }; done
echo "built, checked, installed, run as nobody and as root, removed: $(wc -l <"$TRABAJO/instalados") paths, none left"
