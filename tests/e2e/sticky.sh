#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under openbox, with a tint2 panel holding a system tray: Ctrl+N in the toolbar window makes a
# note that takes the keyboard; "Always on Top" tells the window manager; a note moved and
# resized comes back there, on top still, when its file opens again; the Save, Open and Delete
# dialogs and a question open centred over the window whose command opened them; with the tray
# icon on, a click on the icon hides and shows the toolbar window, its close box only hides it,
# and Exit ends the program; a tray that comes after the program still gets the icon. The test
# never gives the focus itself: it clicks and types as a person would.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog
# No session bus: the icon goes to the panel's tray the X11 way.
unset DBUS_SESSION_BUS_ADDRESS
wm_start

# A panel with nothing but a system tray, at the bottom of the screen.
cat >"$WORK/tint2rc" <<'EOF'
panel_items = S
panel_position = bottom center horizontal
panel_size = 200 32
systray_padding = 2 2 2
systray_icon_size = 24
EOF
panel_shown() { xdotool search --onlyvisible --class tint2 2>/dev/null | head -n 1 | grep .; }
start_panel() {
  tint2 -c "$WORK/tint2rc" >"$WORK/tint2.log" 2>&1 &
  PANEL_PID=$!
  PIDS+=("$PANEL_PID")
  until_ok panel_shown >/dev/null || fail "the panel did not show: $(cat "$WORK/tint2.log")"
  PANEL=$(panel_shown)
}
start_panel

# The toolbar window in the middle of the screen (Top 7500, Left 9000 twips: 500,600 px), so
# that a dialog centred over it fits on the screen; notes reopen where they were.
mkdir -p "$WORK/config/Dabbit"
CONF="$WORK/config/Dabbit/Dabbit.conf"
printf '[Boot]\nTop=7500\nLeft=9000\n[Settings]\nNotePlaces=1\n' >"$CONF"
"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')

# Ctrl+N in the toolbar window, once a click (on its margin, which does nothing) gave it the
# keyboard: note 1, which has the keyboard, so what is typed and saved is in its file.
xdotool mousemove --window "$TOOL" 3 3 click 1
active_is "$TOOL"
xdotool key ctrl+n
NOTE1=$(window '^1$')
active_is "$NOTE1"
xdotool type --delay 30 'Milk'
xdotool key ctrl+s
SAVE=$(active_titled '^Save$')

# x y of a window's centre on the screen, its frame included.
centre() {
  local x y w h
  read -r x y <<<"$(xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')"
  read -r w h <<<"$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
  echo $((x + w / 2)) $((y + h / 2))
}
# The dialog $1 stands centred over window $2 (to a title bar's height: one of them has one more).
centred_over() {
  local dx dy ox oy
  read -r dx dy <<<"$(centre "$1")"
  read -r ox oy <<<"$(centre "$2")"
  [ $((dx - ox)) -ge -4 ] && [ $((dx - ox)) -le 4 ] && [ $((dy - oy)) -ge -30 ] && [ $((dy - oy)) -le 30 ] ||
    fail "$3 centred at $dx,$dy, its window at $ox,$oy"
}
centred_over "$SAVE" "$NOTE1" "the Save dialog"
xdotool key Return
title_is "$NOTE1" "1 Note1.sav - Saved"
printf '[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMilk\r\n' >"$WORK/expected"
file_is "$WORK/prog/Note1.sav" "$WORK/expected"

# The note's Custom menu, "&Always on Top": the window manager keeps it above, and it stays out
# of the task bar.
active_is "$NOTE1"
menus_before
xdotool key alt+c
menu_keys a
above() { xprop -id "$NOTE1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
until_ok above || fail "no _NET_WM_STATE_ABOVE: $(xprop -id "$NOTE1" _NET_WM_STATE)"
xprop -id "$NOTE1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the note came into the task bar"

# Moved (clear of the toolbar window, which it would stay above) and resized as the window
# manager does it, closed (Ctrl+Q) and opened again (Open All):
# there again at that size, on top still.
place() { xdotool getwindowgeometry "$1" | sed -n -e 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p' -e 's/.*Geometry: //p' | tr '\n' ' '; }
xdotool windowsize --sync "$NOTE1" 500 350 windowmove --sync "$NOTE1" 40 60
sized() { [ "$(xdotool getwindowgeometry "$NOTE1" | sed -n 's/.*Geometry: //p')" = 500x350 ]; }
until_ok sized || fail "the note was not resized: $(place "$NOTE1")"
WAS=$(place "$NOTE1")
xdotool key ctrl+q
window_gone '^1 Note1\.sav - Saved$'
extras o e
NOTE1=$(window '^1 Note1\.sav - Saved$')
[ "$(place "$NOTE1")" = "$WAS" ] || fail "the note opened at $(place "$NOTE1"), not at $WAS"
until_ok above || fail "on top did not come back: $(xprop -id "$NOTE1" _NET_WM_STATE)"

# Extras, &Open, O&pen Note: the Open dialog over the toolbar window.
extras o p
OPEN=$(active_titled '^Open$')
centred_over "$OPEN" "$TOOL" "the Open dialog"
xdotool key Escape
window_gone '^Open$'

# Extras, &Delete Saved Note: the dialog over the toolbar window, and so is its question, which
# No answers.
extras d
DELETE=$(active_titled '^Delete$')
centred_over "$DELETE" "$TOOL" "the Delete dialog"
xdotool type --delay 30 'Note1.sav'
xdotool key Return
ASK=$(active_titled '^Delete\?$')
centred_over "$ASK" "$TOOL" "the question whether to delete"
xdotool key Escape
window_gone '^Delete\?$'
[ -f "$WORK/prog/Note1.sav" ] || fail "No deleted the note file"

# Extras, C&ustom, &Settings: tick "Show an icon in the system tray" (the fifth box: Tab from
# the first), &Done.
extras u s
SETT=$(active_titled '^Settings$')
xdotool key Tab Tab Tab Tab space
xdotool key alt+d
window_gone '^Settings$' "the settings window stayed open"
stored() { grep -qx "$1" "$CONF" 2>/dev/null; }
until_ok stored 'TrayIcon=1' || fail "Settings/TrayIcon not stored: $(cat "$CONF")"

# The icon, a window of the program's inside the panel.
tray_icon() { xwininfo -tree -id "$PANEL" | awk '/"Lumvik": \("lumvik" "Lumvik"\)/ {print $1; exit}' | grep .; }
until_ok tray_icon >/dev/null || fail "no icon in the tray: $(xwininfo -tree -id "$PANEL")"
ICON=$(tray_icon)
click_icon() { xdotool mousemove --window "$ICON" 12 12 click 1; }

# A click hides the toolbar window, another brings it back with the keyboard.
click_icon
window_gone '^Lumvik - 1\.0$' "a click on the icon left the toolbar window shown"
click_icon
TOOL=$(window '^Lumvik - 1\.0$')
active_is "$TOOL"

# Its close box (the window manager's Close, Alt+F4) hides it; the program goes on.
xdotool key alt+F4
window_gone '^Lumvik - 1\.0$' "the close box left the toolbar window shown"
running || fail "the close box ended the program"
visible_window '^1 Note1\.sav - Saved$' >/dev/null || fail "the note went with the toolbar window"
click_icon
TOOL=$(window '^Lumvik - 1\.0$')

# The Exit picture still ends the program.
quit "$TOOL"

# At log-in the panel may come after the program: the icon shows once the tray is there. Its
# menu's Exit ends the program as the Exit picture does.
kill "$PANEL_PID"
panel_gone() { ! panel_shown >/dev/null; }
until_ok panel_gone || fail "the panel stayed"
"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')
start_panel
until_ok tray_icon >/dev/null || fail "no icon in the tray that came later: $(xwininfo -tree -id "$PANEL")"
ICON=$(tray_icon)
menus_before
xdotool mousemove --window "$ICON" 12 12 click 3
menu_keys x
wait_end
