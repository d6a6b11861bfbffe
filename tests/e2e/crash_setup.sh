# Sourced by the end-to-end tests that kill the program: reruns the script under Xvfb, then
# gives it a temporary program folder (WORK/prog, holding the program), settings, runtime, data
# and state folders, and kills a program left running (PID) when the script ends.
PROGRAM=$(realpath "$1")
E2E_ARGS=("$PROGRAM")
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_display 1280x1024 "$0"

WORK=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -9 "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/prog" "$WORK/state"
cp "$PROGRAM" "$WORK/prog/lumvik"
e2e_environment
# A big note takes longer to come up.
E2E_WAIT=200
