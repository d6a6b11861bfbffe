#!/usr/bin/env bash
# Installs, builds and starts Lumvik.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$ROOT/scripts/setup.sh" run
exec "$ROOT/build/lumvik" "$@"
