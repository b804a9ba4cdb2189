#!/usr/bin/env bash
# The real program on KWin's Wayland session, headless, through Xwayland:
# the checks of escritorio.sh, with KWin itself asked where the windows are.
# Skips (77) when KWin is not installed.
# Usage: kwin.sh <bin dir> [screenshot.png]
if ! command -v kwin_wayland >/dev/null; then
  echo "kwin_wayland is not installed (package kwin-wayland): skipped"
  exit 77  # CTest's SKIP_RETURN_CODE for this test
fi
source "$(dirname "$0")/kwin_sesion.sh" "$@"

comprobar_escritorio
echo "KWin on $WAYLAND_DISPLAY, Xwayland on $DISPLAY: all checks passed"
