#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Find Notes as a person uses it under Xvfb: Extras, F, a word typed, Enter opens the note found;
# the window stays, and Find Notes asked for again brings the same window back.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog

note_file() {
  printf '[LUMVIK NOTE]\r\n[HEADER] %s\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\n%b\r\n' "$2" "$3" >"$WORK/prog/$1"
}
note_file Note1.sav Work 'Meeting at noon'
note_file Note2.sav Groceries 'Walnuts and cr\xc3\xa8me fra\xc3\xaeche'

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')

# Extras, "&Find Notes" by its access key.
find_notes() { extras f; }
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
# The results come from a thread: Enter is pressed again until the first one has opened.
enter_opens() { xdotool key Return; visible_window "$1" >/dev/null; }

find_notes
FIND=$(window '^Find Notes$')
xdotool windowfocus --sync "$FIND"
# Case and accents aside.
xdotool type --delay 40 'CREME'
shot find
until_ok enter_opens '^1 Groceries - Note2\.sav - Saved$' || fail "Enter opened no note"
NOTE=$(window '^1 Groceries - Note2\.sav - Saved$')
[ -n "$(xdotool search --onlyvisible --name '^Find Notes$' 2>/dev/null || true)" ] || fail "Find Notes closed when a note opened"

# Asked for again while it stands behind the note: the same window, the only one, in front.
find_notes
until_ok has_focus "$FIND" || fail "Find Notes did not come to the front"
[ "$(xdotool search --onlyvisible --name '^Find Notes$' | wc -l)" = 1 ] || fail "more than one Find Notes window"
[ "$(window '^Find Notes$')" = "$FIND" ] || fail "a second Find Notes window"

# Escape hides it; the Open picture's twin in the Extras menu brings the same one back.
xdotool windowfocus --sync "$FIND"
xdotool key Escape
window_gone '^Find Notes$' "Escape left Find Notes open"
find_notes
[ "$(window '^Find Notes$')" = "$FIND" ] || fail "Find Notes came back as another window"
# What was typed is still there, selected: Enter again only brings the open note forward.
xdotool windowfocus --sync "$FIND"
xdotool key Return
until_ok has_focus "$NOTE" || fail "Enter did not bring the open note forward"
[ -z "$(xdotool search --onlyvisible --name '^2 ' 2>/dev/null || true)" ] || fail "the note was opened twice"

# Exit closes it with the rest; nothing asks.
quit "$TOOL"
echo "end-to-end find: all checks passed"
