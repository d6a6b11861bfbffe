#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a small screen (640x480): a toolbar place stored for a screen that is gone comes back onto
# this one, and notes that would run off the bottom start again below the toolbar window.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 640x480 "$1" prog
mkdir -p "$WORK/config/Dabbit"

# x y width height of a window's frame.
geometry() {
  xdotool getwindowgeometry "$1" |
    sed -n -e 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p' -e 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' | tr '\n' ' '
}
on_screen() {
  read -r x y w h <<<"$(geometry "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 640 ] && [ $((y + h)) -le 480 ] ||
    fail "$2 at $x,$y size ${w}x$h is not wholly on the 640x480 screen"
}

# A place stored on a monitor to the right and below that is no longer there.
printf '[Boot]\nTop=30000\nLeft=40000\n' >"$WORK/config/Dabbit/Dabbit.conf"
"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
on_screen "$TOOL" "the toolbar window"
quit "$TOOL"

# From the designed place, New Note until a note would cross the bottom edge.
rm "$WORK/config/Dabbit/Dabbit.conf"
"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
read -r tx ty _ <<<"$(geometry "$TOOL")"
# 1300 twips below and 400 right of the toolbar window, at 15 twips a pixel.
first="$((tx + 27)) $((ty + 87))"
wrapped=
for n in $(seq 1 40); do
  xdotool mousemove --window "$TOOL" 34 34 click 1
  NOTE=$(window "^$n\$")
  on_screen "$NOTE" "note $n"
  read -r x y _ <<<"$(geometry "$NOTE")"
  if [ "$n" -eq 1 ]; then
    [ "$x $y" = "$first" ] || fail "note 1 at $x,$y, expected $first"
  elif [ "$x $y" = "$first" ]; then
    wrapped=$n
    break
  fi
done
[ -n "$wrapped" ] || fail "40 notes and none started again below the toolbar window"
echo "note $wrapped started again below the toolbar window"
# Nothing asks on Exit: the notes were never typed into.
quit "$TOOL"
echo "end-to-end: all checks passed"
