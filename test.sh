#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
configure build
cmake --build build
ctest --test-dir build --output-on-failure -j"$(nproc)"
