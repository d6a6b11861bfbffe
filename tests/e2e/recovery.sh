#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Recovery of unsaved notes, end to end: text typed into a new note and into a saved note
# survives kill -9 and comes back at the next start, unsaved; saving removes each copy; a clean
# Exit after "No" leaves nothing to bring back.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/crash_setup.sh"
copies() { find "$WORK/state" -name '*.copy' 2>/dev/null | wc -l; }
copies_were() { [ "$(copies)" = "$1" ]; }
copies_are() { until_ok copies_were "$1" || fail "$(copies) recovery copies, expected $1"; }
launch() {
  "$WORK/prog/lumvik" >>"$WORK/out.log" 2>&1 &
  PID=$!
}
start() { launch; TOOL=$(window '^Lumvik - 1\.0$'); }
type_into() { xdotool windowfocus --sync "$1"; xdotool type --delay 30 "$2"; }
save_as() {
  xdotool windowfocus --sync "$1"
  xdotool key ctrl+s
  local dialog
  dialog=$(window '^Save$')
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 30 "$2"
  xdotool key Return
}
# The title changes as the save begins; the file is complete a moment later.
has_line() { grep -q "$2" "$WORK/prog/$1" 2>/dev/null; }
BACK2='   2 notes that were not saved when the program last ended have been brought back.'

start
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE1=$(window '^1$')
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE2=$(window '^2$')
type_into "$NOTE2" 'Milk'
save_as "$NOTE2" 'shop.sav'
title_is "$NOTE2" '2 shop.sav - Saved'
until_ok has_line shop.sav $'^Milk\r$' || fail "shop.sav holds: $(od -c "$WORK/prog/shop.sav" 2>&1)"
OLD=$(od -An -tx1 "$WORK/prog/shop.sav")
type_into "$NOTE1" 'Call Bob'
type_into "$NOTE2" 'Eggs '
copies_are 2

kill -9 "$PID"
wait "$PID" 2>/dev/null || true
PID=
[ "$(od -An -tx1 "$WORK/prog/shop.sav")" = "$OLD" ] || fail "the note file changed"

# The message comes during start-up, before the toolbar window shows.
launch
BOX=$(window '^Lumvik 1\.0 - 32 bit$')
grep -qF -- "$BACK2" "$WORK/prog/Lumvik.log" || fail "no message of 2 notes brought back: $(cat "$WORK/prog/Lumvik.log")"
xdotool windowfocus --sync "$BOX"
xdotool key Return
TOOL=$(window '^Lumvik - 1\.0$')
# Both back, unsaved: no " - Saved", the saved note with its file.
NOTE1=$(window '^1$')
NOTE2=$(window '^2 shop\.sav$')
copies_are 2

# Saving writes the text that came back to the file the note had, and removes the copy.
xdotool windowfocus --sync "$NOTE2"
xdotool key ctrl+s
title_is "$NOTE2" '2 shop.sav - Saved'
until_ok has_line shop.sav $'^MilkEggs \r$' || fail "shop.sav holds: $(od -c "$WORK/prog/shop.sav")"
copies_are 1
save_as "$NOTE1" 'bob.sav'
title_is "$NOTE1" '1 bob.sav - Saved'
until_ok has_line bob.sav '^Call Bob' || fail "bob.sav holds: $(od -c "$WORK/prog/bob.sav" 2>&1)"
copies_are 0

# A change, then Exit and "No" to the question: nothing is left to bring back.
type_into "$NOTE2" 'x'
copies_are 1
exit_program "$TOOL"
QUESTION=$(window '^Save\?$')
xdotool windowfocus --sync "$QUESTION"
xdotool key n
wait_end
# Only the single instance's claim stays (Lumvik/run): a held lock file is never removed, or a
# start at that moment could take one that is no longer there.
left_behind() { find "$WORK/state" -mindepth 1 ! -path "$WORK/state/Lumvik" ! -path "$WORK/state/Lumvik/run" ! -path "$WORK/state/Lumvik/run/lumvik-*.claim"; }
[ -z "$(left_behind)" ] || fail "left in the state folder: $(left_behind)"

# Start-up brings notes back before the toolbar window shows, so a note brought back would show by now.
start
grep -q 'brought back' "$WORK/prog/Lumvik.log" && fail "notes brought back after a clean exit"
[ -z "$(xdotool search --onlyvisible --name '^[0-9]' 2>/dev/null || true)" ] || fail "a note opened after a clean exit"
exit_program "$TOOL"
wait_end
echo "recovery end to end: all checks passed"
