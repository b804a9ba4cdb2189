#!/usr/bin/env bash
# Installs what is missing, builds, and starts Selvora.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
configure build
cmake --build build
if [ -x build/bin/vorel ]; then
  exec build/bin/vorel
fi
echo "The program's window is not built yet: only the phase calculation and its tests exist."
