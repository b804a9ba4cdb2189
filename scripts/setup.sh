#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: the Debian packages the build needs,
# how to install those missing (each script in one apt-get call, for all the
# lists it needs), and how to configure the build directory.
set -euo pipefail

# What building and running the program needs, and all run.sh installs: the
# compiler and build tools, Qt (its Wayland platform, its own buttons in our
# languages, and the translation tools lupdate and lrelease), the
# sound libraries and the bell's sound theme, the fonts the windows draw in,
# and the desktop's list of the world's cities (the Moon's place).
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libcanberra-dev libasound2-dev libxcb1-dev sound-theme-freedesktop
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35 tzdata libgweather-4-common
)
# What the test suites and the benchmarks add, for test.sh and the scripts that
# drive the program on a private display: the test and benchmark libraries,
# clang for the sanitizer build, the desktop-entry checker and GLib's gio, and
# an X server with a window manager and the tools that drive and photograph it.
TEST_TOOLS=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  desktop-file-utils libglib2.0-bin
  xvfb icewm xdotool imagemagick x11-utils
)

missing_packages() {  # <package>...
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install_missing() {  # <package>...
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: $missing"
  "${sudo[@]}" apt-get update -qq
  # Without a disk sync after each file unpacked, as Debian's container images
  # install: a power cut in the middle means installing again, nothing more.
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Options::=--force-unsafe-io $missing
}

# configure <dir> [cmake option]...: run.sh and test.sh share the folder
# "build", each naming the suites it wants, so that the program's objects built
# by one serve the other.
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
}

cd "$(dirname "${BASH_SOURCE[0]}")/.."
