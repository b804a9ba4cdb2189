#!/usr/bin/env bash
# Runs the settings tests that need a read-only folder and a full disk inside
# a private user and mount namespace, so neither root nor a real disk is
# needed. Exits 77 (skipped) where user namespaces are not allowed.
#   fallos_montajes.sh <services_tests>
set -euo pipefail
pruebas=$1
unshare -Urm true 2>/dev/null || { echo "no user namespaces here"; exit 77; }
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
exec unshare -Urm bash -c '
  set -euo pipefail
  d=$1
  mkdir -p "$d/lleno" "$d/solo_lectura"
  mount -t tmpfs -o size=128k tmpfs "$d/lleno"
  printf "[Inicio]\r\nActivado=1\r\n[Ajuste-Horario]\r\nPais=Chile\r\n" > "$d/solo_lectura/luna.cfg"
  mount --bind "$d/solo_lectura" "$d/solo_lectura"
  mount -o remount,bind,ro "$d/solo_lectura"
  SELVORA_MONTAJES=$d exec "$2" --gtest_filter="Montajes.*"
' _ "$d" "$pruebas"
