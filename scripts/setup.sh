#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what one purpose needs (only what is missing), then configures build/ and builds what
# that purpose runs; with --packages-only it stops after installing.
#
#   setup.sh [PURPOSE] [--packages-only]
#     run       the program's build needs; builds what the program installs (scripts/run.sh; the default)
#     test      those and the test tools; builds everything (scripts/test.sh)
#     sanitize  the test purpose's and clang with its sanitizer and fuzzer run-time
#               (scripts/test.sh --sanitize, which builds its own folders)
#     package   the build needs and the Debian packaging tools; builds everything (scripts/package.sh)
#     bench     the build needs, Xvfb and XTest (scripts/bench.sh, which builds its own folder)
#
# JOBS in the environment sets how many compile jobs run at once (default: one per core).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PURPOSE=run
PACKAGES_ONLY=
for arg in "$@"; do
  case $arg in
    run|test|sanitize|package|bench) PURPOSE=$arg ;;
    --packages-only) PACKAGES_ONLY=1 ;;
    *) echo "setup.sh: unknown argument '$arg' (purposes: run test sanitize package bench; --packages-only)" >&2; exit 2 ;;
  esac
done
JOBS=${JOBS:-$(nproc)}
if ! [[ $JOBS =~ ^[1-9][0-9]*$ ]]; then
  echo "setup.sh: JOBS must be a whole number of jobs, not '$JOBS'" >&2
  exit 2
fi

# The program: compiler, CMake, Qt (Svg for the tool that renders the program icon) and XCB; Qt's
# Linguist tools (the CMake package and lupdate/lrelease) build the catalogues of translations/, and
# Qt's own catalogues translate its dialogs and buttons.
BUILD=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools
       qt6-translations-l10n)
# cpack's DEB generator finds the binaries with file and their library packages with dpkg-shlibdeps.
PACKAGE=(dpkg-dev file)
# The format check (clang-format), the end-to-end tests (an X server, its cookie tool, xdotool, xprop, a window manager,
# a panel with a system tray), the desktop style whose wider buttons the note toolbar must hold (adwaita-qt6), the print
# tests (pdftotext), the install and package tests (the validators, the packaging tools, lintian, and the MIME
# database tools that read the package's note type); the sync engine and a client for its REST interface, for the
# test of one notes folder on two machines; a session bus, the accessibility bus and its Python reader, for the test
# of what a screen reader reads.
TEST=(clang-format xvfb xauth xdotool openbox x11-utils tint2 adwaita-qt6 poppler-utils desktop-file-utils appstream
      "${PACKAGE[@]}" lintian shared-mime-info libglib2.0-bin syncthing curl dbus-daemon dbus-bin at-spi2-core
      python3-pyatspi)
# clang, its sanitizer and fuzzer run-time (libclang-rt, only recommended by clang) and llvm's
# symbolizer.
SANITIZE=(clang libclang-rt-14-dev llvm)
# The benchmark harness starts Xvfb itself and clicks through XTest.
BENCH=(xvfb libxcb-xtest0-dev)

case $PURPOSE in
  run) PACKAGES=("${BUILD[@]}") ;;
  test) PACKAGES=("${BUILD[@]}" "${TEST[@]}") ;;
  sanitize) PACKAGES=("${BUILD[@]}" "${TEST[@]}" "${SANITIZE[@]}") ;;
  package) PACKAGES=("${BUILD[@]}" "${PACKAGE[@]}") ;;
  bench) PACKAGES=("${BUILD[@]}" "${BENCH[@]}") ;;
esac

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
[ -n "$PACKAGES_ONLY" ] && exit 0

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
# Starting the program needs only what it installs; the tests and the package need everything.
TARGETS=()
[ "$PURPOSE" = run ] && TARGETS=(--target lumvik lumvik_desktop_files)
cmake --build "$ROOT/build" -j"$JOBS" "${TARGETS[@]}"
