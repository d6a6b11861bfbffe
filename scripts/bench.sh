#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds in Release into build-bench/ and prints the table of the program's figures beside
# those of the bare toolkit, measured in the same run. --small: few files, notes and rounds.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$ROOT/scripts/setup.sh" bench --packages-only
BUILD="$ROOT/build-bench"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DLUMVIK_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$BUILD" -j"${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}" >/dev/null
exec "$BUILD/bench/lvbench" --lumvik "$BUILD/lumvik" --floor "$BUILD/bench/lvfloor" --scan "$BUILD/bench/lvscan" \
  --longline "$BUILD/bench/lvlongline" --find "$BUILD/bench/lvfind" "$@"
