#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and makes the Debian package build/lumvik_<version>_<arch>.deb.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$ROOT/scripts/setup.sh" package
cd "$ROOT/build"
cpack -G DEB
ls "$ROOT"/build/lumvik_*.deb
