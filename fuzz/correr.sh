#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds from its committed seeds.
# New inputs go to <build dir>/fuzz/corpus/<target>, which later runs reuse;
# a crash is written there as crash-* and the exit status is non-zero.
#   fuzz/correr.sh <build dir> <target> <seconds>
set -euo pipefail
build=$(cd "$1" && pwd)
objetivo=$2
segundos=$3
semillas="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/semillas/$objetivo"
corpus="$build/fuzz/corpus/$objetivo"
mkdir -p "$corpus"
cd "$corpus/.."
exec "$build/bin/$objetivo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$corpus/../$objetivo-" -print_final_stats=1 "$corpus" "$semillas"
