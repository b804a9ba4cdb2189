#!/usr/bin/env bash
# The real program on GNOME Shell's Wayland session, headless, through
# Xwayland: the checks of escritorio.sh, with the shell itself asked where the
# windows are, through a test-only extension of ours (gnome_extension/).
# Skips (77) when GNOME Shell is not installed.
# Usage: gnome.sh <bin dir> [screenshot.png]
if ! command -v gnome-shell >/dev/null; then
  echo "gnome-shell is not installed (package gnome-shell): skipped"
  exit 77  # CTest's SKIP_RETURN_CODE for this test
fi
source "$(dirname "$0")/gnome_sesion.sh" "$@"

comprobar_escritorio
echo "GNOME Shell on $WAYLAND_DISPLAY, Xwayland on $DISPLAY: all checks passed"
