#!/usr/bin/env bash
# Starts the real program under Xvfb in a temporary program folder and settings folder and uses
# it as a person would: two new notes, typing, saving through the real dialog, Exit.
set -euo pipefail

PROGRAM=$(realpath "$1")

if [ -z "${LUMVIK_E2E_DISPLAY:-}" ]; then
  exec env LUMVIK_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$PROGRAM"
fi

WORK=$(mktemp -d)
trap 'kill "$PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/prog" "$WORK/config" "$WORK/runtime" "$WORK/data"
chmod 700 "$WORK/runtime"
cp "$PROGRAM" "$WORK/prog/lumvik"
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
shot() { [ -n "${LUMVIK_E2E_SHOTS:-}" ] && import -window root "$LUMVIK_E2E_SHOTS/$1.png" || true; }

# The id of the one window whose title matches, waiting up to 10 s for it.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled /$1/"
}
position() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1,\2/p'; }
title_is() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "title is '$(xdotool getwindowname "$1")', expected '$2'"
}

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
sleep 0.3
xdotool type --delay 30 'Milk'
xdotool key Return
xdotool type --delay 30 'Bread'
sleep 0.3
title_is "$NOTE2" "2" # typing into a never saved note leaves the bare number
shot notes

# Ctrl+S: the real save dialog, a typed name, Enter.
xdotool key ctrl+s
DIALOG=$(window '^Save$')
sleep 0.5
shot save-dialog
xdotool windowfocus --sync "$DIALOG"
xdotool key ctrl+a
xdotool type --delay 30 'shopping.sav'
xdotool key Return
title_is "$NOTE2" "2 shopping.sav - Saved"
EXPECTED=$(printf '[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMilk\r\nBread\r\n' | od -An -tx1)
[ -f "$WORK/prog/shopping.sav" ] || fail "no note file written"
[ "$(od -An -tx1 "$WORK/prog/shopping.sav")" = "$EXPECTED" ] || fail "note file differs: $(od -c "$WORK/prog/shopping.sav")"

# Exit picture: 120,16 inside the frame, which stands at 8,0.
xdotool mousemove --window "$TOOL" 146 34 click 1
for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PID" 2>/dev/null && fail "the program did not end"
wait "$PID" || fail "the program ended with an error: $(cat "$WORK/out.log")"

CONF="$WORK/config/Dabbit/Dabbit.conf"
grep -qx 'Top=2205' "$CONF" || fail "Boot/Top not stored: $(cat "$CONF")"
grep -qx 'Left=2715' "$CONF" || fail "Boot/Left not stored: $(cat "$CONF")"
echo "end-to-end: all checks passed"
