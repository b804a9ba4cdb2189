#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
# Then the same suite again, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-san, which also builds the fuzz targets
# and runs each of them for a short time. SANITIZERS=0 skips that second pass.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
# Only the tests need these: the desktops the end-to-end runs start (KWin and
# GNOME Shell on Wayland, with Xwayland, and GNOME's tray, and gjs, which runs
# the shell's service behind org.freedesktop.Notifications) and what their
# scripts build and use; the private bus, its watcher and a pinned clock of
# the tray and single-program runs; the accessibility bus and its Python client;
# an iCalendar reader and a calendar program at a terminal; the checkers of
# the metainfo, the manual page and the Debian package.
TEST_PACKAGES=(
  kwin-wayland qdbus-qt6 gnome-shell gnome-shell-extension-appindicator gjs
  libwayland-dev plasma-wayland-protocols python3
  dbus-daemon python3-dbus python3-gi faketime
  at-spi2-core python3-pyatspi
  python3-icalendar khal
  appstream groff man-db lintian
)
install_missing "${PACKAGES[@]}" "${TEST_TOOLS[@]}" "${TEST_PACKAGES[@]}"
configure build -DSELVORA_BUILD_TESTS=ON -DSELVORA_BUILD_BENCH=ON
cmake --build build
ctest --test-dir build --output-on-failure -j"$(($(nproc) * 2))"

[ "${SANITIZERS:-1}" = 0 ] && exit 0
# Only what the tests run (no benchmarks, no asset generators), at -O1 with
# line tables: the sanitizers' advice, quick to compile and to run, and
# enough for their reports' file and line. The program's files each compiled
# on its own here, so that a file that leans on another's includes fails.
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
configure build-san -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DSELVORA_BUILD_BENCH=OFF -DSELVORA_BUILD_TOOLS=OFF -DSELVORA_HARDEN=OFF -DSELVORA_UNITY_BUILD=OFF
cmake --build build-san
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build-san --output-on-failure -j"$(($(nproc) * 2))"
