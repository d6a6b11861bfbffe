# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that drive the real program under Xvfb; sourced, never run.

# Runs the calling script again inside an Xvfb of the given screen size ("1280x1024"), once.
# Further arguments go to the Xvfb server. The server must not reset when its last client goes:
# a client that connects while it resets (the program starting just after an xdotool call) is
# dropped, and the program ends at start. The server picks its own display number (-displayfd):
# two tests started at once could both take a number found free by looking, and one would fail.
e2e_display() {
  local size=$1 script=$2 dir xvfb rc=0
  shift 2
  [ -n "${LUMVIK_E2E_DISPLAY:-}" ] && return 0
  dir=$(mktemp -d)
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" 5>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  # SIGTERM, so the server removes its lock file.
  trap 'kill -TERM $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
  local end=$((SECONDS + ${E2E_TIMEOUT:-60}))
  until [ -s "$dir/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null || [ $SECONDS -ge $end ]; then
      echo "FAIL: Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
      exit 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$dir/display") LUMVIK_E2E_DISPLAY=1 bash "$script" "${E2E_ARGS[@]}" || rc=$?
  exit $rc
}

# The usual start of a script: PROGRAM from the script's argument, the script again under an Xvfb
# of the given size, a temporary WORK folder removed at the end together with any program left
# running (PID, or PIDS when there are several), a copy of the program in each folder named (under
# WORK), and the per-user folders.
e2e_begin() {
  local size=$1 dir
  PROGRAM=$(realpath "$2")
  shift 2
  E2E_ARGS=("$PROGRAM")
  e2e_display "$size" "$0"
  WORK=$(mktemp -d)
  PID=
  PIDS=()
  trap 'kill -9 $PID "${PIDS[@]}" 2>/dev/null || true; rm -rf "$WORK"' EXIT
  for dir in "$@"; do
    mkdir -p "$WORK/$dir"
    cp "$PROGRAM" "$WORK/$dir/lumvik"
  done
  e2e_environment
}

# The program's per-user folders inside $WORK, and a plain platform with no desktop theme, in English.
e2e_environment() {
  mkdir -p "$WORK/config" "$WORK/runtime" "$WORK/data"
  chmod 700 "$WORK/runtime"
  export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
  export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
}

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${WORK:-}/out.log" ]; then
    echo "-- the program's output:" >&2
    tail -n 40 "$WORK/out.log" >&2
  fi
  exit 1
}

# How long any wait below may take, in seconds. Only a state that never comes runs into it, so it
# is long enough for a loaded machine or a sanitizer build.
E2E_TIMEOUT=${E2E_TIMEOUT:-60}

# Runs the command every tenth of a second until it succeeds; fails (1) after E2E_TIMEOUT seconds.
until_ok() {
  local end=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# The id of a visible window whose title matches, if there is one.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
no_visible_window() { ! visible_window "$1" >/dev/null; }

# The id of the one window whose title matches, once it shows.
window() { until_ok visible_window "$1" || fail "no window titled /$1/"; }

# Waits for every window whose title matches to be gone.
window_gone() { until_ok no_visible_window "$1" || fail "${2:-a window titled /$1/ stayed open}"; }

position() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1,\2/p'; }

titled() { [ "$(xdotool getwindowname "$1")" = "$2" ]; }
# Waits for window $1 to carry the title $2.
title_is() { until_ok titled "$1" "$2" || fail "title is '$(xdotool getwindowname "$1")', expected '$2'"; }

# How many pop-up menus of the program (PID) show: they carry the program's name as their title,
# which a search by name does not see. A menu once shown may stay counted after it closed, so a
# command counts them before it opens one (menus_before) and waits for one more.
menus_count() {
  local id n=0
  for id in $(xdotool search --all --onlyvisible --pid "$PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Lumvik ] && n=$((n + 1))
  done
  echo "$n"
}
menus_are() { [ "$(menus_count)" = "$1" ]; }
menus_before() { MENU_BASE=$(menus_count); }

# Keys into the menu just opened (after menus_before): each key but the last opens a submenu,
# which is waited for; the last one picks its entry.
menu_keys() {
  local depth=$((${MENU_BASE:-0} + 1))
  until_ok menus_are "$depth" || fail "no menu opened"
  while [ $# -gt 1 ]; do
    xdotool key "$1"
    depth=$((depth + 1))
    until_ok menus_are "$depth" || fail "key $1 opened no submenu"
    shift
  done
  xdotool key "$1"
  MENU_BASE=
}

# The file's bytes are exactly the text given (printf's format and arguments).
holds() { local file=$1; shift; [ -f "$file" ] && cmp -s "$file" <(printf "$@"); }

# A picture of the screen under LUMVIK_E2E_SHOTS, when that is set, for looking at a run.
shot() { [ -n "${LUMVIK_E2E_SHOTS:-}" ] && import -window root "$LUMVIK_E2E_SHOTS/$1.png" || true; }

# The Extras picture of the toolbar window TOOL (64,16 inside the frame at 8,0), then entries by
# their access keys.
extras() {
  xdotool windowfocus --sync "$TOOL"
  menus_before
  xdotool mousemove --window "$TOOL" 90 34 click 1
  menu_keys "$@"
}

# Clicks the Exit picture of the toolbar window $1: 120,16 inside the frame, which stands at 8,0.
exit_program() { xdotool mousemove --window "$1" 146 34 click 1; }

running() { kill -0 "$PID" 2>/dev/null; }
ended() { ! running; }
# Waits for the program (PID) to end, and fails unless it ended with 0.
wait_end() {
  until_ok ended || fail "the program did not end"
  wait "$PID" || fail "the program ended with an error"
  PID=
}

# Exit when nothing is left to ask about, and the end of the program.
quit() {
  exit_program "$1"
  wait_end
}

# A window manager (openbox, as a desktop has one) on the test's display, for the tests of what
# only a window manager decides: which window is active and has the keyboard. Waits until it
# manages windows: it has taken the root window and named its check window there.
wm_start() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
  disown
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' && return 0
    sleep 0.1
  done
  fail "the window manager did not start: $(cat "$WORK/openbox.log")"
}

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits for window $1 to have the keyboard (the X input focus), with or without a window manager.
focus_is() { until_ok focused "$1" || fail "the keyboard is at '$(xdotool getwindowfocus getwindowname 2>/dev/null)', not '$(xdotool getwindowname "$1")'"; }

# Waits up to 10 s for window $1 to be the active window, as the window manager says.
active_is() {
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the active window is '$(xdotool getactivewindow getwindowname 2>/dev/null)', not '$(xdotool getwindowname "$1")'"
}

# The id of the active window once its title matches, waiting up to 10 s.
active_titled() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$id" ] && xdotool getwindowname "$id" 2>/dev/null | grep -Eq "$1" && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no active window titled /$1/; the active one is '$(xdotool getactivewindow getwindowname 2>/dev/null)'"
}

# The screen place of window $1's inside (its client area), as "x y".
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

# The places of the program's pop-up menus on the screen, one "x,y" a line.
popups() {
  local w
  for w in $(xdotool search --onlyvisible --class lumvik 2>/dev/null); do
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
    client_origin "$w" | tr ' ' ','
  done
}

# Waits up to 10 s for a pop-up menu of the program whose top-left corner stands at $1,$2.
popup_at() {
  for _ in $(seq 100); do
    popups | grep -qx "$1,$2" && return 0
    sleep 0.1
  done
  fail "no pop-up menu at $1,$2; menus at: $(popups | tr '\n' ' ')"
}

# Waits up to 10 s until no pop-up menu of the program is shown.
no_popup() {
  for _ in $(seq 100); do
    [ -z "$(popups)" ] && return 0
    sleep 0.1
  done
  fail "a pop-up menu stayed open at $(popups | tr '\n' ' ')"
}

# Waits up to 10 s for file $1 to hold exactly the bytes of file $2: a note's caption shows it
# saved a moment before the file is complete on disk.
file_is() {
  for _ in $(seq 100); do
    cmp -s "$1" "$2" && return 0
    sleep 0.1
  done
  fail "$(basename "$1") differs: $(od -c "$1" 2>&1 | head -n 20)"
}
