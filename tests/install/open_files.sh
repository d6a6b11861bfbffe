#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Note files named on the command line: at start-up and handed to the copy already running for
# the program folder (named relative to another folder than its own), each opened as Open Note
# opens it: the files that cannot be opened are named in one message and the others still open,
# a file already open comes to the front, the last file's note is in front, a name that is not
# UTF-8 opens that very file (not one that looks the same), and the second start ends with 0.
# The windows carry the class the desktop entry that hands the files over names.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
e2e_begin 1280x1024 "$1" prog notes

note_file() { printf '[LUMVIK NOTE]\r\n[HEADER] %s\r\n[DATESPECIFIC] \r\n[FONTDATA] "Sans" "10" "False" "False"\r\n%s text\r\n' "$1" "$1"; }
for name in Alpha Beta Gamma; do note_file "$name" >"$WORK/notes/${name,,}.sav"; done
LOG="$WORK/prog/Lumvik.log"

# The message for the files that cannot be read: a box, and a line in the log for each.
expect_missing() {
  local box
  box=$(window '^Lumvik 1\.0 - 32 bit$')
  xdotool windowfocus --sync "$box"
  xdotool key Return
  for _ in $(seq 50); do grep -qF "$1" "$LOG" && return 0; sleep 0.1; done
  fail "no message for the missing file: $(cat "$LOG")"
}
# The window that has the focus, waiting up to 5 s for it to be $1.
focus_is() {
  for _ in $(seq 50); do [ "$(xdotool getwindowfocus)" = "$1" ] && return 0; sleep 0.1; done
  fail "the focus is on '$(xdotool getwindowname "$(xdotool getwindowfocus)")', not on '$(xdotool getwindowname "$1")'"
}
notes_shown() { xdotool search --onlyvisible --name ' - Saved$' 2>/dev/null | wc -l; }
# A start that must end by itself, from the notes folder: its exit code.
second_start() { (cd "$WORK/notes" && timeout 20 "$WORK/prog/lumvik" "$@" >>"$WORK/out.log" 2>&1); echo $?; }

(cd "$WORK/notes" && exec "$WORK/prog/lumvik" alpha.sav missing.sav) >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
ALPHA=$(window '^1 Alpha - alpha\.sav - Saved$')
# A dock matches the windows to the desktop entry by their class: the toolbar's and the notes'.
CLASS=$(sed -n 's/^StartupWMClass=//p' "$(dirname "${BASH_SOURCE[0]}")/../../packaging/lumvik.desktop.in")
for w in "$TOOL" "$ALPHA"; do
  xprop -id "$w" WM_CLASS | grep -qx "WM_CLASS(STRING) = \"lumvik\", \"$CLASS\"" ||
    fail "the class of '$(xdotool getwindowname "$w")' is not the desktop entry's $CLASS: $(xprop -id "$w" WM_CLASS)"
done
expect_missing "A file named to be opened could not be opened: $WORK/notes/missing.sav: No such file or directory (Error 53)"
[ "$(notes_shown)" = 1 ] || fail "$(notes_shown) notes open after the first start"

# While it runs: the second start answers at once, though the first then shows a message box.
[ "$(second_start beta.sav gone.sav gamma.sav)" = 0 ] || fail "the second start did not end with 0: $(cat "$WORK/out.log")"
BETA=$(window '^2 Beta - beta\.sav - Saved$')
expect_missing "A file named to be opened could not be opened: $WORK/notes/gone.sav: No such file or directory (Error 53)"
GAMMA=$(window '^3 Gamma - gamma\.sav - Saved$')
focus_is "$GAMMA"
[ "$(xdotool search --onlyvisible --name '^Lumvik - 1\.0$' | wc -l)" = 1 ] || fail "a second toolbar window appeared"

# A file already open is not opened twice: its note comes to the front.
[ "$(second_start ./alpha.sav)" = 0 ] || fail "the third start did not end with 0"
focus_is "$ALPHA"
[ "$(notes_shown)" = 3 ] || fail "$(notes_shown) notes open, not 3"
kill -0 "$PID" || fail "the running copy ended"

# A name that is not UTF-8 is the file of those bytes, beside one whose name Qt would have made of
# it (U+FFFD for the odd byte).
note_file Latin >"$WORK/notes/caf"$'\xe9'".sav"
note_file Lookalike >"$WORK/notes/caf"$'\xef\xbf\xbd'".sav"
[ "$(second_start "caf"$'\xe9'".sav")" = 0 ] || fail "the start with a name that is not UTF-8 did not end with 0"
window '^4 Latin - ' >/dev/null
no_visible_window 'Lookalike' || fail "the note that only looks the same was opened"
[ "$(notes_shown)" = 4 ] || fail "$(notes_shown) notes open, not 4"

quit "$TOOL"
echo "files on the command line: all checks passed"
