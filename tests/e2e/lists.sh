#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The commands on many notes as a person uses them under Xvfb: open three saved notes, cascade
# them, open the saved notes history and double-click a line, a file whose name holds spaces.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog

note_file() {
  printf '[LUMVIK NOTE]\r\n[HEADER] %s\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\n%s text\r\n' "$2" "$2" >"$WORK/prog/$1"
}
note_file Note1.sav One
note_file Note2.sav Two
note_file Note3.sav Three

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')

at() { [ "$(position "$1")" = "$2" ]; }

# &Open, Op&en All notes: each note one step further down and right.
extras o e
ONE=$(window '^1 One - Note1\.sav - Saved$')
TWO=$(window '^2 Two - Note2\.sav - Saved$')
THREE=$(window '^3 Three - Note3\.sav - Saved$')
[ "$(position "$ONE")" = "208,234" ] || fail "note 1 opened at $(position "$ONE")"
[ "$(position "$THREE")" = "221,247" ] || fail "note 3 opened at $(position "$THREE")"

# &Manipulate Note, &Cascade All Notes: 1400 twips below and 500 right of the toolbar window,
# then 100 more each, at 15 twips a pixel.
extras m c
cascaded() { at "$ONE" 214,240 && at "$TWO" 221,247 && at "$THREE" 228,254; }
until_ok cascaded || fail "notes cascaded to $(position "$ONE"), $(position "$TWO"), $(position "$THREE")"
shot cascade

# A fourth note file, not open yet, whose name holds spaces; it sorts first in the history.
note_file 'a list.sav' Groceries

# Note &Info, &Display Saved Notes; a double-click on the first line opens that file.
extras i d
HISTORY=$(window '^Saved Notes History$')
shot history
xdotool mousemove --window "$HISTORY" 60 8 click --repeat 2 --delay 80 1
window '^4 Groceries - a list\.sav - Saved$' >/dev/null
window_gone '^Saved Notes History$' "the history stayed open"
shot opened

# Nothing is changed, so Exit asks nothing.
quit "$TOOL"
echo "end-to-end lists: all checks passed"
