# Sourced by the end-to-end tests that kill the program: reruns the script under Xvfb, then
# gives it a temporary program folder (WORK/prog, holding the program), settings, runtime, data
# and state folders, and kills a program left running (PID) when the script ends.
PROGRAM=$(realpath "$1")

if [ -z "${LUMVIK_E2E_DISPLAY:-}" ]; then
  exec env LUMVIK_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$PROGRAM"
fi

WORK=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -9 "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/prog" "$WORK/config" "$WORK/runtime" "$WORK/data" "$WORK/state"
chmod 700 "$WORK/runtime"
cp "$PROGRAM" "$WORK/prog/lumvik"
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
# The id of the one window whose title matches, waiting up to 20 s for it.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled /$1/"
}
