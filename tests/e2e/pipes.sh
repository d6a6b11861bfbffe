#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# FIFOs where the program expects files, under Xvfb: one planted as the log does not hold up the
# start, one picked in Open Note is said to be no note file, and the program answers after both:
# Open All passes over another, and New Note shows a note.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog

mkfifo "$WORK/prog/Lumvik.log" "$WORK/prog/pipe.sav" "$WORK/prog/other.sav"
printf '[LUMVIK NOTE]\r\n[HEADER] Real\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nreal text\r\n' \
  >"$WORK/prog/real.sav"

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
# The FIFO is replaced by a log of the program's own.
[ -f "$WORK/prog/Lumvik.log" ] && [ ! -p "$WORK/prog/Lumvik.log" ] || fail "the log is not a plain file"
grep -q '^Logging initialized on .* for Dabbit!' "$WORK/prog/Lumvik.log" || fail "no log header"

# Extras, &Open, O&pen Note: the open dialog, the FIFO's name typed, Enter.
extras o p
DIALOG=$(window '^Open$')
xdotool windowfocus --sync "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 30 'pipe.sav'
xdotool key Return

# The reader's error report, in a box of the application's title; once OK closes it, the same
# line in the log.
BOX=$(window '^Lumvik 1\.0 - 32 bit$')
shot pipe-report
xdotool windowfocus --sync "$BOX"
xdotool key Return
REPORT="Bad call in 'zDoOpen'. Error (75) : $WORK/prog/pipe.sav is not a note file"
until_ok grep -qF "$REPORT" "$WORK/prog/Lumvik.log" || fail "no report in the log: $(cat "$WORK/prog/Lumvik.log")"

# The program still answers: Op&en All notes opens the real note and passes over the FIFO that
# is listed as no file, and New Note shows the next note.
extras o e
window '^1 Real - real\.sav - Saved$' >/dev/null
xdotool mousemove --window "$TOOL" 34 34 click 1
window '^2$' >/dev/null
xdotool search --onlyvisible --name '^Lumvik 1\.0 - 32 bit$' >/dev/null 2>&1 && fail "a box came after Open All"

quit "$TOOL"
echo "end-to-end pipes: all checks passed"
