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
