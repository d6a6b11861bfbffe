#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A note of one long line without spaces, on a real desktop: the keys of the X11 key scheme, which
# the in-process tests cannot press, act on the whole line. Ctrl+K at its start takes all of it,
# not the first few thousand letters, and the save holds what is left.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog
wm_start

HEAD='[LUMVIK NOTE]\r\n[HEADER] Long\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\n'
LINE=$(head -c 20000 /dev/zero | tr '\0' 'a')
printf "$HEAD%s\r\nnext\r\n" "$LINE" >"$WORK/prog/long.sav"

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
# Extras, &Open, Op&en All notes.
extras o e
NOTE=$(window '^1 Long - long\.sav - Saved$')
# Into the text as a person does: a click on it, then the keys.
xdotool mousemove --window "$NOTE" 150 120 click 1
active_is "$NOTE"
xdotool key ctrl+Home ctrl+k
title_is "$NOTE" "1 Long - long.sav"
xdotool key ctrl+s
title_is "$NOTE" "1 Long - long.sav - Saved"
printf "$HEAD\r\nnext\r\n" >"$WORK/expected"
file_is "$WORK/prog/long.sav" "$WORK/expected"

quit "$TOOL"
echo "end-to-end long line: all checks passed"
