#!/usr/bin/env bash
# The phases of a year as a calendar file, used as a person would: written
# with --calendario (no display), read by an independent iCalendar reader
# (python3-icalendar), then imported into a calendar program at a terminal
# (khal, in a configuration of its own) whose listing must show every phase
# at the local time "--fases" gives; a second import adds nothing.
# Usage: calendario.sh <bin dir>
set -euo pipefail
CARPETA=$1
PY=/usr/bin/python3
if ! command -v khal >/dev/null || ! "$PY" -c 'import icalendar' 2>/dev/null; then
  echo "khal or python3-icalendar is not installed"
  exit 77
fi
source "$(dirname "$0")/ventanas_selvora.sh"
TRABAJO=$(mktemp -d)
trap '[ -n "${GUARDAR:-}" ] || rm -rf "$TRABAJO"' EXIT
export HOME="$TRABAJO" XDG_CONFIG_HOME="$TRABAJO/config" XDG_DATA_HOME="$TRABAJO/data"
unset DISPLAY WAYLAND_DISPLAY

# Perú keeps GMT -5 all year, as the zone America/Lima has since 1994.
ics="$TRABAJO/luna 2027.ics"
env -u DISPLAY "$CARPETA/vorel" --calendario 1/1/2027 31/12/2027 --pais Perú --salida "$ics"
# Every phase of the year, from "--fases" asked once a week.
for semana in $(seq 0 7 364); do
  "$CARPETA/vorel" --fases "$(date -u -d "2027-01-01 + $semana days" +%-d/%-m/%Y)" --pais Perú
done | sort -u >"$TRABAJO/fases"

# The independent reader: structure, names, UTC instants, unique identifiers;
# each event's local time (UTC - 5 h) is a line "--fases" printed.
"$PY" - "$ics" "$TRABAJO/fases" "$FASES_BANDEJA" "$FASES_TABLA" <<'PYTHON'
import datetime, sys
import icalendar
crudo = open(sys.argv[1], 'rb').read()
lineas = crudo.split(b'\r\n')
assert lineas[-1] == b'', 'the file does not end in CRLF'
for l in lineas[:-1]:
    assert b'\n' not in l and b'\r' not in l, 'a bare line end: %r' % l
    assert len(l) <= 75, 'a line of %d octets: %r' % (len(l), l)
cal = icalendar.Calendar.from_ical(crudo)
assert str(cal['VERSION']) == '2.0' and 'Selvora' in str(cal['PRODID']), cal
# The event's name, as the icon's tool-tip has it, to the phase table's.
tabla = dict(zip(sys.argv[3].split('|'), sys.argv[4].split('|')))
fases = set(open(sys.argv[2], encoding='utf-8').read().splitlines())
uids, vistas = set(), set()
eventos = cal.walk('VEVENT')
for ev in eventos:
    inicio = ev.decoded('DTSTART')
    assert isinstance(inicio, datetime.datetime) and inicio.utcoffset() == datetime.timedelta(0), inicio
    assert isinstance(ev.decoded('DTSTAMP'), datetime.datetime)
    uid = str(ev['UID'])
    assert uid not in uids, 'repeated ' + uid
    uids.add(uid)
    local = inicio - datetime.timedelta(hours=5)
    linea = '%s  %d/%d/%d  %dhs %dmin' % (tabla[str(ev['SUMMARY'])], local.day, local.month, local.year,
                                          local.hour, local.minute)
    assert linea in fases, linea + ' is not what --fases shows'
    assert local.year == 2027, linea
    vistas.add(linea)
faltan = sorted(l for l in fases if l.split('  ')[1].endswith('/2027') and l not in vistas)
assert not faltan, 'phases of 2027 missing from the file: %s' % faltan
print('python3-icalendar: %d events, every one a line of --fases' % len(eventos))
PYTHON

# khal in a configuration of its own, at the zone $1, with its calendar in $2.
configurar_khal() {
  mkdir -p "$XDG_CONFIG_HOME/khal" "$2"
  cat >"$XDG_CONFIG_HOME/khal/config" <<KHAL
[calendars]
[[luna]]
path = $2
type = calendar
[locale]
local_timezone = $1
default_timezone = $1
timeformat = %H:%M
dateformat = %d/%m/%Y
longdateformat = %d/%m/%Y
datetimeformat = %d/%m/%Y %H:%M
longdatetimeformat = %d/%m/%Y %H:%M
[default]
default_calendar = luna
KHAL
}
listar() {
  khal list --format '{start} {title}' --day-format '' 01/01/2027 31/12/2027 | sed '/^$/d' | sort
}
# The lines of --fases in $1 for 2027, as khal writes them:
# "Nueva  21/1/2027  15hs 7min" is "21/01/2027 15:07 Luna Nueva".
como_khal() {
  /usr/bin/python3 - "$1" "$FASES_TABLA" "$FASES_BANDEJA" <<'PYTHON' | sort
import sys
nombres = dict(zip(sys.argv[2].split('|'), sys.argv[3].split('|')))
for l in open(sys.argv[1], encoding='utf-8').read().splitlines():
    nombre, fecha, hora = l.split('  ')
    d, m, a = (int(x) for x in fecha.split('/'))
    h, mi = (int(x) for x in hora.replace('hs', '').replace('min', '').split())
    if a == 2027:
        print('%02d/%02d/%04d %02d:%02d %s' % (d, m, a, h, mi, nombres[nombre]))
PYTHON
}

# khal, configured for Lima, imports the file and lists the year.
configurar_khal America/Lima "$TRABAJO/vdir/luna"
khal import --batch -a luna "$ics"
listar >"$TRABAJO/khal1"
como_khal "$TRABAJO/fases" >"$TRABAJO/esperado"
diff "$TRABAJO/esperado" "$TRABAJO/khal1" || { echo "khal lists the phases at other local times (above)"; exit 1; }
archivos=$(find "$TRABAJO/vdir/luna" -type f | wc -l)
khal import --batch -a luna "$ics"
listar >"$TRABAJO/khal2"
diff "$TRABAJO/khal1" "$TRABAJO/khal2" || { echo "a second import changed the calendar"; exit 1; }
[ "$(find "$TRABAJO/vdir/luna" -type f | wc -l)" = "$archivos" ] || { echo "a second import added events"; exit 1; }
echo "khal: $(wc -l <"$TRABAJO/khal1") phases of 2027 at Lima's local time, the same after a second import"
head -n 4 "$TRABAJO/khal1"

# Madrid changes its clocks twice a year: with --zona every phase is at the
# offset of its own instant, and khal in that zone lists each one at the time
# "--fases --zona" gives, on both sides of the changes.
ics="$TRABAJO/madrid 2027.ics"
"$CARPETA/vorel" --calendario 1/1/2027 31/12/2027 --zona Europe/Madrid --salida "$ics"
for semana in $(seq 0 7 364); do
  "$CARPETA/vorel" --fases "$(date -u -d "2027-01-01 + $semana days" +%-d/%-m/%Y)" --zona Europe/Madrid
done | sort -u >"$TRABAJO/fases_madrid"
grep -q 'GMT +1)' "$ics" && grep -q 'GMT +2)' "$ics" || { echo "the descriptions do not follow Madrid's offsets"; exit 1; }
configurar_khal Europe/Madrid "$TRABAJO/vdir/madrid"
khal import --batch -a luna "$ics"
listar >"$TRABAJO/khal_madrid"
como_khal "$TRABAJO/fases_madrid" >"$TRABAJO/esperado_madrid"
diff "$TRABAJO/esperado_madrid" "$TRABAJO/khal_madrid" ||
  { echo "khal in Madrid lists the phases at other local times (above)"; exit 1; }
echo "khal: $(wc -l <"$TRABAJO/khal_madrid") phases of 2027 at Madrid's clock, summer time included"
