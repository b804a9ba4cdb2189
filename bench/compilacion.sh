#!/usr/bin/env bash
# What a clean build of test.sh's first pass costs, in units of one compile of
# a one-line Qt Widgets file (`#include <QtWidgets>`) with the same compiler
# and flags, measured in the same run, so that machines of different speed
# compare.
# Prints the build's wall clock and CPU (user + system, every compiler
# process), the reference compile's CPU (median of five), and their ratio.
# Usage: bench/compilacion.sh [empty build dir]
set -euo pipefail
RAIZ=$(realpath "$(dirname "$0")/..")
DIR=${1:-$(mktemp -d)}
source "$RAIZ/scripts/setup.sh"
install_missing "${PACKAGES[@]}"
cd "$RAIZ"
rm -rf "$DIR"
configure "$DIR" -DSELVORA_BUILD_TESTS=ON -DSELVORA_BUILD_BENCH=ON

cpu() {  # CPU seconds of a command and all it waited for
  local f
  f=$(mktemp)
  /usr/bin/time -f "%U %S %e" -o "$f" "$@" >/dev/null
  awk '{ printf "%.1f %.1f\n", $1 + $2, $3 }' "$f"
  rm -f "$f"
}

read -r CPU_BUILD WALL_BUILD < <(cpu cmake --build "$DIR")

# The reference: the main program's own compile command, on a file of one line.
echo '#include <QtWidgets>' >"$DIR/una_linea.cpp"
ORDEN=$(/usr/bin/python3 - "$DIR" <<'EOF'
import json, shlex, sys
d = sys.argv[1]
for c in json.load(open(f"{d}/compile_commands.json")):
    # The executable's one file (inside a unity file when the build makes them).
    if "/vorel.dir/" in c["command"]:
        args = shlex.split(c["command"])
        out = args.index("-o")
        args[out + 1] = f"{d}/una_linea.o"
        for opcion in ("-MT", "-MF"):
            if opcion in args:
                i = args.index(opcion)
                del args[i:i + 2]
        args = [a for a in args if a != "-MD"]
        args[-1] = f"{d}/una_linea.cpp"
        print(shlex.join(args))
EOF
)
REFS=()
for _ in 1 2 3 4 5; do
  read -r r _ < <(cpu sh -c "cd '$DIR' && $ORDEN")
  REFS+=("$r")
done
REF=$(printf '%s\n' "${REFS[@]}" | sort -n | sed -n 3p)

printf 'first pass, clean build: %s s wall, %s s CPU\n' "$WALL_BUILD" "$CPU_BUILD"
printf 'one-line Qt Widgets file: %s s CPU (median of %s)\n' "$REF" "${REFS[*]}"
awk -v b="$CPU_BUILD" -v r="$REF" 'BEGIN { printf "the build costs %.0f such compiles\n", b / r }'
