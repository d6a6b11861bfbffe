#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A system-wide install cannot write its program folder: run from an installed tree the user may
# not write, the log and a saved note land in the per-user data folder and nothing in bin/.
set -euo pipefail
BUILD=$1

E2E_ARGS=("$BUILD")
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# -ac: when run by root the program runs as another user, who cannot read root's X cookie.
e2e_display 1280x1024 "$0" -ac

PID=
ON_EXIT='kill "$PID" 2>/dev/null || true'
install_begin
cmake --install "$BUILD" --prefix "$WORK/root" >/dev/null
mkdir -p "$WORK/home" "$WORK/config" "$WORK/runtime" "$WORK/data" "$WORK/state"
chmod 700 "$WORK/runtime"
chmod -R a-w "$WORK/root"
# Root may write anywhere; a plain user stands in for the person the install is for.
AS_USER=()
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$WORK"
  chown -R nobody "$WORK/home" "$WORK/config" "$WORK/runtime" "$WORK/data" "$WORK/state"
  AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

"${AS_USER[@]}" "$WORK/root/bin/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
NOTES="$WORK/data/Lumvik"
grep -q '^Logging initialized on ' "$NOTES/Lumvik.log" || fail "no log in the data folder: $(ls -la "$WORK/data" "$NOTES" 2>&1)"

# New Note, a line of text, Ctrl+S: the save dialog opens in the data folder.
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE=$(window '^1$')
xdotool windowfocus --sync "$NOTE"
focus_is "$NOTE"
xdotool type --delay 30 'Stamps'
# The recovery copy shows the typing has reached the note.
has_copy() { [ -n "$(find "$WORK/state" -name '*.copy' 2>/dev/null)" ]; }
until_ok has_copy || fail "the typed text left no recovery copy"
xdotool key ctrl+s
DIALOG=$(window '^Save$')
xdotool windowfocus --sync "$DIALOG"
focus_is "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 30 'post.sav'
xdotool key Return
until_ok test -f "$NOTES/post.sav" || fail "the note was not saved in the data folder: $(ls -la "$NOTES")"
[ "$(tail -n 1 "$NOTES/post.sav" | od -c)" = "$(printf 'Stamps\r\n' | od -c)" ] || fail "saved note: $(od -c "$NOTES/post.sav")"

xdotool windowfocus --sync "$TOOL"
exit_program "$TOOL"
until_ok ended || fail "the program did not end"
wait "$PID" || fail "the program ended with an error: $(cat "$WORK/out.log")"
[ "$(find "$WORK/root" -newer "$WORK/home" -type f)" = "" ] || fail "files written into the installed tree"
[ "$(ls "$WORK/root/bin")" = lumvik ] || fail "the program folder holds $(ls "$WORK/root/bin")"
echo "installed notes: all checks passed"
