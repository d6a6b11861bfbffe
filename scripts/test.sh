#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, builds and runs every test, JOBS at once (default: one per core); with --sanitize, the
# sanitizer pass instead (scripts/sanitize.sh: the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz runs).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${1:-}" = --sanitize ]; then
  exec bash "$ROOT/scripts/sanitize.sh"
fi
bash "$ROOT/scripts/setup.sh" test
cd "$ROOT/build"
ctest --output-on-failure -j"${JOBS:-$(nproc)}"
