#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kill -9 while someone types steadily, a key every 0.3 s and never a pause of a second: the
# recovery copy is written while the keys go on, and the next start brings the note back with it.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/crash_setup.sh"
copy_file() { find "$WORK/state" -name '*.copy' 2>/dev/null | head -n 1; }
# The text field is the copy's last: its head line, then the text (one line here).
copy_text() { sed -n '/^text [0-9]*$/{n;p;}' "$1"; }
TYPED=abcdefghijklmnopqrstuvwxyzabcdefghijklmn # 40 keys: 12 s

"$WORK/prog/lumvik" >>"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE=$(window '^1$')
xdotool windowfocus --sync "$NOTE"
# xdotool waits half the delay after each press and half after each release: a key every 0.3 s.
xdotool type --delay 600 "$TYPED" &
TYPIST=$!
for _ in $(seq 200); do
  [ -n "$(copy_file)" ] && break
  kill -0 "$TYPIST" 2>/dev/null || break
  sleep 0.1
done
COPY=$(copy_file)
[ -n "$COPY" ] || fail "no recovery copy while the typing went on"
kill -0 "$TYPIST" 2>/dev/null || fail "the recovery copy came only once the typing had stopped"
kill "$TYPIST"
kill -9 "$PID"
wait "$PID" "$TYPIST" 2>/dev/null || true
PID=
KEPT=$(copy_text "$COPY")
[ -n "$KEPT" ] && [ "${TYPED#"$KEPT"}" != "$TYPED" ] || fail "the copy holds '$KEPT' of '$TYPED'"

"$WORK/prog/lumvik" >>"$WORK/out.log" 2>&1 &
PID=$!
BOX=$(window '^Lumvik 1\.0 - 32 bit$')
grep -qF '   1 note that was not saved when the program last ended has been brought back.' "$WORK/prog/Lumvik.log" ||
  fail "no message of the note brought back: $(cat "$WORK/prog/Lumvik.log")"
xdotool windowfocus --sync "$BOX"
xdotool key Return
NOTE=$(window '^1$')
# The note holds the copy's text: one more key at its end, and the next copy holds both.
xdotool windowfocus --sync "$NOTE"
xdotool key ctrl+End
xdotool type '!'
for _ in $(seq 100); do
  [ "$(copy_text "$COPY")" = "$KEPT!" ] && break
  sleep 0.1
done
[ "$(copy_text "$COPY")" = "$KEPT!" ] || fail "after one more key the copy holds '$(copy_text "$COPY")', expected '$KEPT!'"
echo "steady typing: all checks passed (${#KEPT} of ${#TYPED} keys were in the copy at the kill)"
