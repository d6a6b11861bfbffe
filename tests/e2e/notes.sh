#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb in a temporary program folder and settings folder and uses
# it as a person would: new notes, typing, date markers, saving through the real dialog (its
# ".sav" rule), printing to a PDF file through the real print dialog, the settings window, Exit;
# then a second start that opens today's notes by itself.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog
# The program prints through its module, which it finds beside it.
cp "$(dirname "$PROGRAM")/lumvik-print.so" "$WORK/prog/"
# The print dialog offers a file in the home folder: a temporary one.
mkdir -p "$WORK/home"
export HOME="$WORK/home"

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!

TOOL=$(window '^Lumvik - 1\.0$')
[ "$(position "$TOOL")" = "181,147" ] || fail "toolbar window at $(position "$TOOL")"
grep -q '^Logging initialized on .* for Dabbit!' "$WORK/prog/Lumvik.log" || fail "no log header"

# New Note twice: the picture sits at 16,16 inside the window, 36 px square.
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE1=$(window '^1$')
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE2=$(window '^2$')
# 1300 twips below and 400 right of the toolbar window, then 100 more: 15 twips a pixel.
[ "$(position "$NOTE1")" = "208,234" ] || fail "note 1 at $(position "$NOTE1")"
[ "$(position "$NOTE2")" = "214,240" ] || fail "note 2 at $(position "$NOTE2")"

xdotool windowfocus --sync "$NOTE2"
xdotool type --delay 30 'Milk'
xdotool key Return
xdotool type --delay 30 'Bread'
# The recovery copy shows the typing has reached the note; a never saved note keeps the bare number.
has_copy() { [ -n "$(find "$WORK/state" -name '*.copy' 2>/dev/null)" ]; }
until_ok has_copy || fail "the typed text left no recovery copy"
title_is "$NOTE2" "2"
shot notes

# The note's "&Custom" menu, "&Date Marker": the word "today" gives today's date.
TODAY=$(date +%m/%d/%y)
set_date_today() {
  xdotool windowfocus --sync "$1"
  menus_before
  xdotool key alt+c
  menu_keys d
  local box
  box=$(window '^Date$')
  xdotool windowfocus --sync "$box"
  xdotool type --delay 30 'today'
  xdotool key Return
  window_gone '^Date$' "the date box stayed open"
}
set_date_today "$NOTE2"
xdotool windowfocus --sync "$NOTE2"

# Ctrl+S: the real save dialog, a typed name, Enter.
xdotool key ctrl+s
DIALOG=$(window '^Save$')
shot save-dialog
xdotool windowfocus --sync "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 30 'shopping.sav'
xdotool key Return
title_is "$NOTE2" "2 shopping.sav - Saved"
# The title changes as the save begins; the file is complete a moment later.
EXPECTED=('[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] %s\r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMilk\r\nBread\r\n' "$TODAY")
until_ok holds "$WORK/prog/shopping.sav" "${EXPECTED[@]}" ||
  fail "note file differs: $(od -c "$WORK/prog/shopping.sav" 2>&1)"

# Ctrl+P: the real print dialog, to the PDF file its output file field offers in the home folder.
# Nothing is typed there: the field completes file names, and a list of completions that shows
# late (once the folders of a typed path are read) takes the Enter meant for the dialog.
xdotool windowfocus --sync "$NOTE2"
xdotool key ctrl+p
DIALOG=$(window '^Print$')
shot print-dialog
xdotool windowfocus --sync "$DIALOG"
xdotool key alt+f Return
# The file grows while the note prints; its last line is written when the document ends.
pdf_ended() {
  PDF=$(ls "$HOME"/*.pdf 2>/dev/null | head -n 1)
  [ -s "$PDF" ] && tail -c 64 "$PDF" | grep -q '%%EOF'
}
until_ok pdf_ended || fail "no PDF file printed: $(ls -l "$HOME")"
no_temp_file() { [ ! -e "$WORK/prog/~LVTMP.tmp" ]; }
until_ok no_temp_file || fail "the temporary print file was left behind"
# The font joins "fi", "fl" and the like of the random folder name into one letter.
PRINTED=$(pdftotext -layout "$PDF" - | sed -e 's/[[:space:]]*$//' -e 's/ﬀ/ff/g; s/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g' | grep -v '^$')
[ "$PRINTED" = "$(printf '%s\nMilk\nBread' "$WORK/prog/shopping.sav")" ] || fail "printed text differs: $PRINTED"

# Note 1, dated today, saved under the name the dialog suggests: the ".sav" filter is selected,
# so the name gets its extension and the next start can find the note.
set_date_today "$NOTE1"
xdotool windowfocus --sync "$NOTE1"
xdotool key ctrl+s
DIALOG=$(window '^Save$')
xdotool windowfocus --sync "$DIALOG"
xdotool key Return
title_is "$NOTE1" "1 Note1.sav - Saved"
saved() { [ -f "$WORK/prog/$1" ]; }
until_ok saved Note1.sav || fail "the suggested name was not saved as Note1.sav: $(ls "$WORK/prog")"
[ -e "$WORK/prog/Note1" ] && fail "a file Note1 without extension was written"

# Note 3, saved with "All files" picked in the dialog: the typed name stays as it is.
xdotool mousemove --window "$TOOL" 34 34 click 1
NOTE3=$(window '^3$')
xdotool windowfocus --sync "$NOTE3"
xdotool key ctrl+s
DIALOG=$(window '^Save$')
xdotool windowfocus --sync "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 30 'plain'
# From the file name field, Tab goes to the file type list; Up picks the entry above ".sav".
xdotool key Tab Up
shot save-all-files
xdotool key shift+Tab Return
title_is "$NOTE3" "3 plain - Saved"
until_ok saved plain || fail "no file plain: $(ls "$WORK/prog")"
[ -e "$WORK/prog/plain.sav" ] && fail "All files still gave plain an extension"

# Extras, C&ustom, &Settings: tick "Open today's notes on startup", &Done.
menus_before
xdotool mousemove --window "$TOOL" 90 34 click 1
menu_keys u s
SETT=$(window '^Settings$')
xdotool windowfocus --sync "$SETT"
xdotool key space
shot settings
xdotool key alt+d
window_gone '^Settings$' "the settings window stayed open"
CONF="$WORK/config/Dabbit/Dabbit.conf"
stored() { grep -qx "$1" "$CONF" 2>/dev/null; }
until_ok stored 'OpenToday=1' || fail "Settings/OpenToday not stored: $(cat "$CONF")"
stored 'BeepToday=0' || fail "Settings/BeepToday not stored: $(cat "$CONF")"

quit "$TOOL"

grep -qx 'Top=2205' "$CONF" || fail "Boot/Top not stored: $(cat "$CONF")"
grep -qx 'Left=2715' "$CONF" || fail "Boot/Left not stored: $(cat "$CONF")"

# The next start opens both notes dated today by themselves, in file-name order; plain has no
# ".sav" and stays closed.
"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
window '^1 Note1\.sav - Saved$' >/dev/null
window '^2 shopping\.sav - Saved$' >/dev/null
# Start-up opens its notes before the toolbar window shows: a third one would show by now.
shot today
[ -z "$(xdotool search --onlyvisible --name '^3 ' 2>/dev/null || true)" ] || fail "a third note opened"
quit "$TOOL"
echo "end-to-end: all checks passed"
