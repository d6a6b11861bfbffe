#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows as a screen reader reads them over the accessibility bus: the toolbar window, a
# note and Find Notes, each control with its role and name, in the order they show. Runs its own
# session bus and accessibility bus, as a desktop with a screen reader on has them.
set -euo pipefail

HERE=$(dirname "${BASH_SOURCE[0]}")
# Without the bus or the reader's library there is nothing to read with.
for tool in dbus-run-session dbus-send dbus-update-activation-environment /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "screen reader: $tool is missing: skipped"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "screen reader: python3-pyatspi is missing: skipped"; exit 77; }
if [ -z "${LUMVIK_E2E_BUS:-}" ]; then
  # A desktop's own accessibility bus is not this one.
  exec env -u AT_SPI_BUS_ADDRESS LUMVIK_E2E_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

. "$HERE/lib.sh"
e2e_begin 1280x1024 "$1" prog

# The accessibility bus keeps its socket and settings in the test's folders; asked to be enabled, as a
# screen reader asks at its start, it is started and the program joins it by itself.
dbus-update-activation-environment XDG_RUNTIME_DIR XDG_CONFIG_HOME
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
wm_start

# Both optional pictures on the toolbar, so that every picture is read; one note to find.
mkdir -p "$WORK/config/Dabbit"
printf '[Icons]\nCustom=-1\nOpen=-1\n' >"$WORK/config/Dabbit/Dabbit.conf"
printf '[LUMVIK NOTE]\r\n[HEADER] Work\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMeeting at noon\r\n' \
  >"$WORK/prog/Note1.sav"

"$WORK/prog/lumvik" >"$WORK/out.log" 2>&1 &
PID=$!
TOOL=$(window '^Lumvik - 1\.0$')

# Waits for the window named $1 to read as the lines on standard input.
reads() {
  cat >"$WORK/expected"
  /usr/bin/python3 "$HERE/access_tree.py" "$PID" "$1" "$WORK/expected" "$E2E_TIMEOUT" || fail "$1 reads otherwise"
}

reads 'Lumvik - 1.0' <<'END'
frame 'Lumvik - 1.0'
  tool bar ''
    push button 'New note'
    push button 'Extras' [Extras: open, save, arrange and list notes]
    push button 'Custom settings'
    push button 'Open notes'
    push button 'Exit' [Exit (right-click: show the active notes)]
END

xdotool windowfocus --sync "$TOOL"
xdotool key ctrl+n
window '^1$' >/dev/null
reads '1' <<'END'
frame '1'
  menu bar ''
    menu item 'File'
    menu item 'Edit'
    menu item 'Custom'
  tool bar ''
    push button 'Print Note'
    separator ''
    separator ''
    push button 'Save Note'
    push button 'Save Note As...'
    separator ''
    separator ''
    push button 'Cut Text'
    push button 'Copy Text'
    push button 'Paste Text'
    separator ''
    separator ''
    push button 'Change Font'
  filler ''
    text 'Note text'
END

extras f
window '^Find Notes$' >/dev/null
# Once its notes are read: "Reading notes…" no longer shows.
reads 'Find Notes' <<'END'
dialog 'Find Notes'
  label 'Find words:'
  text 'Find words:'
  list 'Notes found'
  push button 'Open'
  push button 'Close'
END

# Exit, two slots to the right with both optional pictures on.
xdotool mousemove --window "$TOOL" 258 34 click 1
wait_end
echo "end-to-end screen reader: all checks passed"
