#!/usr/bin/env bash
# Installs what is missing, builds, and starts Selvora.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
configure build
cmake --build build
exec build/bin/vorel
