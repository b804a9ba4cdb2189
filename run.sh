#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no test suite, no
# benchmark), and starts Selvora.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
install_missing "${PACKAGES[@]}"
configure build -DSELVORA_BUILD_TESTS=OFF -DSELVORA_BUILD_BENCH=OFF
cmake --build build --target vorel
exec build/bin/vorel
