#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program folder, by whoever runs it, root included: a portable copy in a user folder keeps
# its log and notes beside itself; a program file in a system folder (a tree under /opt) writes
# nothing there, and its log, its save dialog and its notes are in the per-user data folder.
set -euo pipefail
PROGRAM=$(realpath "$1")

E2E_ARGS=("$PROGRAM")
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_display 1280x1024 "$0"

PID=
SYSTEM=
ON_EXIT='kill "$PID" 2>/dev/null || true; [ -z "$SYSTEM" ] || rm -rf "$SYSTEM"'
install_begin
e2e_environment
export HOME="$WORK/home"
DATA="$WORK/data/Lumvik"

# save_note PROGRAM FOLDER: starts PROGRAM, finds its new log in FOLDER, saves a note under a
# plain name in the folder the save dialog opens in, which must be FOLDER, and exits.
save_note() {
  local program=$1 folder=$2 tool note dialog
  "$program" >"$WORK/out.log" 2>&1 &
  PID=$!
  tool=$(window '^Lumvik - 1\.0$')
  grep -q '^Logging initialized on ' "$folder/Lumvik.log" || fail "$program: no log in $folder: $(ls -la "$folder" 2>&1)"
  xdotool mousemove --window "$tool" 34 34 click 1
  note=$(window '^1$')
  xdotool windowfocus --sync "$note"
  for _ in $(seq 50); do [ "$(xdotool getwindowfocus)" = "$note" ] && break; sleep 0.1; done
  xdotool type --delay 30 'Stamps'
  title_is "$note" 1
  xdotool key ctrl+s
  dialog=$(window '^Save$')
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 30 'post.sav'
  xdotool key Return
  title_is "$note" "1 post.sav - Saved"
  [ "$(tail -n 1 "$folder/post.sav" 2>&1 | od -c)" = "$(printf 'Stamps\r\n' | od -c)" ] ||
    fail "$program: the note was not saved in $folder: $(ls -la "$folder")"
  xdotool windowfocus --sync "$tool"
  quit "$tool"
}

mkdir -p "$WORK/home/apps"
cp "$PROGRAM" "$WORK/home/apps/lumvik"
save_note "$WORK/home/apps/lumvik" "$WORK/home/apps"
[ ! -e "$DATA" ] || fail "the portable copy wrote into the per-user data folder: $(ls -la "$DATA")"

# Root can write under /opt, which is what this case is about.
if [ "$(id -u)" != 0 ]; then
  echo "program folder: the portable copy passed; the system folder needs root: skipped"
  exit 77
fi
SYSTEM=$(mktemp -d -p /opt lumvik-test.XXXXXX)
mkdir "$SYSTEM/bin"
cp "$PROGRAM" "$SYSTEM/bin/lumvik"
save_note "$SYSTEM/bin/lumvik" "$DATA"
[ "$(cd "$SYSTEM" && find . -mindepth 1 | sort)" = "$(printf './bin\n./bin/lumvik')" ] ||
  fail "files written into the system folder: $(cd "$SYSTEM" && find . -mindepth 1)"
echo "program folder: all checks passed"
