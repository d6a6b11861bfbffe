#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager, a note never saved is not lost by a click on its close box: the
# question comes, Escape (Cancel) keeps the note with its text and the program, and at the next
# close Yes opens the save dialog and the file is written. The active notes list shows no caption
# (not the program's name, which Qt puts in for an empty one).
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog
wm_start

# Clicks the close button the window manager draws at the right end of window $1's title bar.
click_close_box() {
  local cx cy width left right top bottom
  read -r cx cy <<<"$(client_origin "$1")"
  width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  xdotool mousemove $((cx + width + right - 2 - top / 2)) $((cy - top / 2)) click 1
}

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
active_is "$TOOL"
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE=$(window '^1$')
active_is "$NOTE"
xdotool type --delay 30 'Milk'

# The right button on the Exit picture: the active notes list, with a blank caption.
xdotool mousemove --window "$TOOL" 146 34 click 3
# Escape closes it, and the toolbar window has the keyboard again.
active_titled '^ $' >/dev/null
xdotool key Escape
active_is "$TOOL"

# The close box: the question. Escape is Cancel: the note stays, and has the keyboard again.
click_close_box "$NOTE"
active_titled '^Save\?$' >/dev/null
xdotool key Escape
active_is "$NOTE"
visible_window '^1$' >/dev/null || fail "the note went at Cancel"
running || fail "the program ended at Cancel"

# Again, and Yes: the save dialog, suggesting Note1 with the ".sav" filter; the note goes once
# its file is written, with the text typed before the Cancel.
click_close_box "$NOTE"
active_titled '^Save\?$' >/dev/null
xdotool key y
active_titled '^Save$' >/dev/null
xdotool key Return
printf '[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMilk\r\n' >"$WORK/expected"
file_is "$WORK/prog/Note1.sav" "$WORK/expected"
window_gone '^1( |$)' "the note stayed open after Yes"

# No note is left to ask about: Exit ends the program.
quit "$TOOL"
