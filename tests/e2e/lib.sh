# Shared by the scripts that drive the real program under Xvfb; sourced, never run.

# Runs the calling script again inside an Xvfb of the given screen size ("1280x1024"), once.
# Further arguments go to the Xvfb server.
e2e_display() {
  local size=$1 script=$2
  shift 2
  if [ -z "${LUMVIK_E2E_DISPLAY:-}" ]; then
    exec env LUMVIK_E2E_DISPLAY=1 xvfb-run -a -s "$* -screen 0 ${size}x24 -nolisten tcp" bash "$script" "${E2E_ARGS[@]}"
  fi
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

# The program's per-user folders inside $WORK, and a plain platform with no desktop theme.
e2e_environment() {
  mkdir -p "$WORK/config" "$WORK/runtime" "$WORK/data"
  chmod 700 "$WORK/runtime"
  export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
  export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 LC_ALL=C.UTF-8
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# The id of the one window whose title matches, waiting up to E2E_WAIT tenths of a second (10 s).
window() {
  local id
  for _ in $(seq "${E2E_WAIT:-100}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled /$1/"
}

position() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1,\2/p'; }

# Waits up to 5 s for window $1 to carry the title $2.
title_is() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "title is '$(xdotool getwindowname "$1")', expected '$2'"
}

# A picture of the screen under LUMVIK_E2E_SHOTS, when that is set, for looking at a run.
shot() { [ -n "${LUMVIK_E2E_SHOTS:-}" ] && import -window root "$LUMVIK_E2E_SHOTS/$1.png" || true; }

# The Extras picture of the toolbar window TOOL (64,16 inside the frame at 8,0), then entries by
# their access keys.
extras() {
  xdotool windowfocus --sync "$TOOL"
  xdotool mousemove --window "$TOOL" 90 34 click 1
  sleep 0.5
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

# Clicks the Exit picture of the toolbar window $1: 120,16 inside the frame, which stands at 8,0.
exit_program() { xdotool mousemove --window "$1" 146 34 click 1; }

# Waits up to 10 s for the program (PID) to end, and fails unless it ended with 0.
wait_end() {
  for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && fail "the program did not end"
  wait "$PID" || fail "the program ended with an error: $(cat "$WORK/out.log")"
  PID=
}

# Exit when nothing is left to ask about, and the end of the program.
quit() {
  exit_program "$1"
  wait_end
}
