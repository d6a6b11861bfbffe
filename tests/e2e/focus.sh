#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager, which decides by itself which window is active, the keyboard goes
# where a person expects: a new note takes it, a box opened from a note hands it back to that
# note, the toolbar window works by Tab, Space, the Menu key and Shift+F10, and no key loses
# text (Escape at the Exit question, Cancel in the title box). The test never gives the focus
# itself; it only clicks and types as a person would, and waits for what the window manager says.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog
wm_start

# Two notes dated today, for the date scan.
TODAY=$(date +%m/%d/%y)
for name in One Two; do
  printf '[LUMVIK NOTE]\r\n[HEADER] %s\r\n[DATESPECIFIC] %s\r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\n%s text\r\n' \
    "$name" "$TODAY" "$name" >"$WORK/prog/$name.sav"
done

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
active_is "$TOOL"
read -r TX TY <<<"$(client_origin "$TOOL")"
# The mouse rests away from the toolbar window: the keyboard's menus must not open at the pointer.
xdotool mousemove 1000 900

# The toolbar window by keyboard. New Note has the keyboard first; Tab goes to Extras, whose
# menu Shift+F10 pops up below it (the picture at 64,16 inside the frame at 8,0, 36 px square).
xdotool key Tab
xdotool key shift+F10
popup_at $((TX + 72)) $((TY + 52))
xdotool key Escape
no_popup
# Shift+Tab goes back to New Note, which has no menu of its own: the Menu key pops up Extras below it.
xdotool key shift+Tab
xdotool key Menu
popup_at $((TX + 16)) $((TY + 52))
xdotool key Escape
no_popup
# Space clicks New Note; the new note has the keyboard, and Ctrl+S saves what was typed into it.
xdotool key space
NOTE1=$(window '^1$')
active_is "$NOTE1"
xdotool type --delay 30 'Milk'
xdotool key ctrl+s
active_titled '^Save$' >/dev/null
# The dialog suggests Note1 with the ".sav" filter: Return takes it.
xdotool key Return
title_is "$NOTE1" "1 Note1.sav - Saved"
printf '[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMilk\r\n' >"$WORK/expected"
file_is "$WORK/prog/Note1.sav" "$WORK/expected"
# The save dialog gave the keyboard back to the note.
active_is "$NOTE1"

# New Note by the mouse: that note has the keyboard at once.
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE2=$(window '^2$')
active_is "$NOTE2"
xdotool mousemove 1000 900
xdotool type --delay 30 'Eggs'
xdotool key ctrl+s
active_titled '^Save$' >/dev/null
xdotool key Return
title_is "$NOTE2" "2 Note2.sav - Saved"
active_is "$NOTE2"

# Ctrl+T: the title box, then the same note has the keyboard again; Ctrl+S saves without a dialog.
xdotool key ctrl+t
active_titled '^New Title$' >/dev/null
xdotool type --delay 30 'Shop'
xdotool key Return
title_is "$NOTE2" "2 Shop - Note2.sav"
active_is "$NOTE2"
xdotool key Return
xdotool type --delay 30 'Bread'
xdotool key ctrl+s
title_is "$NOTE2" "2 Shop - Note2.sav - Saved"
printf '[LUMVIK NOTE]\r\n[HEADER] Shop\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nEggs\r\nBread\r\n' >"$WORK/expected"
file_is "$WORK/prog/Note2.sav" "$WORK/expected"

# Cancel (Escape) in the title box keeps the title: the next keystroke only drops " - Saved".
xdotool key ctrl+t
active_titled '^New Title$' >/dev/null
xdotool key ctrl+a
xdotool type --delay 30 'Other'
xdotool key Escape
active_is "$NOTE2"
xdotool key Return
xdotool type --delay 30 'Jam'
title_is "$NOTE2" "2 Shop - Note2.sav"

# Extras (a mouse click: the menu at the pointer), &Open, Open &Date Specific Notes: after the
# date box, which hands the keyboard back to the toolbar window, the last note opened has it.
xdotool mousemove --window "$TOOL" 90 34 click 1
popup_at $((TX + 90)) $((TY + 34))
xdotool key o d
active_titled '^Date$' >/dev/null
xdotool type --delay 30 'today'
xdotool key Return
window '^3 One - One\.sav - Saved$' >/dev/null
active_is "$(window '^4 Two - Two\.sav - Saved$')"
xdotool mousemove 1000 900

# Exit with note 2 changed: the question stands over the note. Escape is Cancel (it once counted
# as No, and the text was lost): the note keeps the keyboard and the program runs on. At the next
# Exit, Yes saves, and the program ends.
xdotool mousemove --window "$TOOL" 146 34 click 1
active_titled '^Save\?$' >/dev/null
xdotool key Escape
active_is "$NOTE2"
running || fail "Escape at the question ended the program"
xdotool mousemove --window "$TOOL" 146 34 click 1
active_titled '^Save\?$' >/dev/null
xdotool key y
wait_end
printf '[LUMVIK NOTE]\r\n[HEADER] Shop\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nEggs\r\nBread\r\nJam\r\n' >"$WORK/expected"
# The text is saved: Escape did not answer No.
file_is "$WORK/prog/Note2.sav" "$WORK/expected"
