#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds into build/, installs into run/ under the checkout and starts
# Lumvik from there: its program folder, where its notes are, is run/bin, which no clean-up of
# build output removes (run/ is ignored by git). The first line of output says where the notes are.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUN="$ROOT/run"
# The program's own rule: a program file under /usr or /opt keeps its notes in the per-user folder.
case $RUN/bin in
  /usr/* | /opt/*) NOTES="${XDG_DATA_HOME:-$HOME/.local/share}/Lumvik" ;;
  *) NOTES="$RUN/bin" ;;
esac
echo "Lumvik keeps its notes in $NOTES"
bash "$ROOT/scripts/setup.sh" run
cmake --install "$ROOT/build" --prefix "$RUN" >/dev/null
exec "$RUN/bin/lumvik" "$@"
