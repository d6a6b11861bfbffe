#!/usr/bin/env bash
# Installs what the build needs (only what is missing), then configures and builds into build/;
# with --packages-only it stops after installing.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# clang, its sanitizer and fuzzer run-time (libclang-rt, only recommended by clang) and llvm's
# symbolizer are for the sanitizer pass and the fuzz targets (scripts/test.sh --sanitize).
PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libxcb1-dev libxcb-xtest0-dev xvfb xauth xdotool
          desktop-file-utils appstream dpkg-dev file poppler-utils clang libclang-rt-14-dev llvm)

missing=()
for pkg in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=()
  [ "$(id -u)" -ne 0 ] && SUDO=(sudo)
  echo "Installing: ${missing[*]}"
  "${SUDO[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = "--packages-only" ] && exit 0

# LUMVIK_WERROR=ON in the environment (as CI sets it) turns warnings into errors; it is passed on
# every run, so that it holds for a build folder configured earlier too.
CONFIGURE=()
if [ ! -f "$ROOT/build/CMakeCache.txt" ]; then
  CONFIGURE+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
if [ -n "${LUMVIK_WERROR:-}" ]; then
  CONFIGURE+=("-DLUMVIK_WERROR=$LUMVIK_WERROR")
fi
if [ ${#CONFIGURE[@]} -gt 0 ]; then
  cmake -S "$ROOT" -B "$ROOT/build" "${CONFIGURE[@]}"
fi
cmake --build "$ROOT/build" -j"$(nproc)"
