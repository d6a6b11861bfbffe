#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One running copy per program folder: a second start brings the first one's toolbar window to
# the front and ends with 0, without touching the first one's log, also through a bind mount and
# with another XDG_RUNTIME_DIR or none; a start that can make no lock at all says why and ends; a
# lock left by a killed run is taken over; a copy in another folder runs side by side; a runtime
# folder other users can write is not used, whatever they planted there.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" a b c

toolbar_shown() { xdotool search --all --onlyvisible --pid "$1" --name '^Lumvik - 1\.0$' 2>/dev/null | head -n 1 | grep .; }
# The toolbar window of one process, once it shows.
toolbar_of() { until_ok toolbar_shown "$1" || fail "process $1 shows no toolbar window"; }
# A start in the background, its process id in STARTED and in PIDS, which the end of the script kills.
start() { "$1/lumvik" >>"$WORK/out.log" 2>&1 & STARTED=$!; PIDS+=("$STARTED"); }
# The top window under the middle of the toolbar windows (all stand at the stored Boot place).
on_top() { xdotool mousemove 270 177; eval "$(xdotool getmouselocation --shell)"; echo "$WINDOW"; }
is_on_top() { [ "$(on_top)" = "$1" ]; }
# A start that must end by itself: its exit code.
second_start() { timeout "$E2E_TIMEOUT" "$1/lumvik" >>"$WORK/out.log" 2>&1; echo $?; }

start "$WORK/a"
A=$STARTED
TOOL_A=$(toolbar_of "$A")
LOG_A=$(md5sum <"$WORK/a/Lumvik.log")

# Another folder: its own instance, its own log, and its window now covers the first one.
start "$WORK/b"
B=$STARTED
TOOL_B=$(toolbar_of "$B")
[ -f "$WORK/b/Lumvik.log" ] || fail "the second folder's copy wrote no log"
[ "$(on_top)" = "$TOOL_B" ] || fail "the second folder's toolbar window is not on top"

# The first folder again: ends with 0 and brings the running toolbar window to the front.
[ "$(second_start "$WORK/a")" = 0 ] || fail "second start did not end with 0"
kill -0 "$A" || fail "the running copy ended"
[ "$(md5sum <"$WORK/a/Lumvik.log")" = "$LOG_A" ] || fail "the second start replaced the running copy's log"
until_ok is_on_top "$TOOL_A" || fail "the running toolbar window was not raised"
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
until_ok has_focus "$TOOL_A" || fail "the running toolbar window did not get the focus"
[ "$(xdotool search --onlyvisible --name '^Lumvik - 1\.0$' | wc -l)" = 2 ] || fail "a third toolbar window appeared"

# The first folder through a bind mount is the same folder: the same one copy.
mkdir "$WORK/bound"
if unshare -m true 2>/dev/null; then
  CODE=$(unshare -m bash -c 'mount --bind "$1/a" "$1/bound" && timeout 20 "$1/bound/lumvik" >>"$1/out.log" 2>&1; echo $?' _ "$WORK")
  [ "$CODE" = 0 ] || fail "a start through a bind mount did not end with 0 ($CODE): $(cat "$WORK/out.log")"
  [ "$(md5sum <"$WORK/a/Lumvik.log")" = "$LOG_A" ] || fail "a start through a bind mount replaced the running copy's log"
  kill -0 "$A" || fail "the running copy ended"
else
  echo "no bind mount here (unshare -m is not allowed): that case is left out"
fi

# Another runtime folder, or none: the claim in the state folder finds the same running copy.
mkdir -m 700 "$WORK/runtime2"
for runtime in "$WORK/runtime2" ""; do
  CODE=$( (if [ -n "$runtime" ]; then export XDG_RUNTIME_DIR=$runtime; else unset XDG_RUNTIME_DIR; fi
           second_start "$WORK/a") )
  [ "$CODE" = 0 ] || fail "a start with XDG_RUNTIME_DIR '${runtime:-unset}' ended with $CODE: $(cat "$WORK/out.log")"
  [ "$(md5sum <"$WORK/a/Lumvik.log")" = "$LOG_A" ] || fail "a start with XDG_RUNTIME_DIR '${runtime:-unset}' replaced the running copy's log"
done
[ "$(xdotool search --onlyvisible --name '^Lumvik - 1\.0$' | wc -l)" = 2 ] || fail "a start with another runtime folder ran a copy of its own"

# Where no lock can be made (no runtime folder given, and the state folder below a plain file:
# for root too), a start says why and ends with 1 instead of running beside the first copy.
touch "$WORK/plain"
(unset XDG_RUNTIME_DIR; XDG_STATE_HOME="$WORK/plain/state" exec "$WORK/a/lumvik") >>"$WORK/out.log" 2>&1 &
REFUSED=$!
PIDS+=("$REFUSED")
BOX=$(window '^Lumvik$')
[ -z "$(xdotool search --all --onlyvisible --pid "$REFUSED" --name '^Lumvik - 1\.0$' 2>/dev/null || true)" ] ||
  fail "a start without a lock showed its toolbar window"
grep -qF "$WORK/plain/state: Not a directory" "$WORK/out.log" || fail "no reason on standard error: $(cat "$WORK/out.log")"
xdotool windowfocus --sync "$BOX"
xdotool key Return
for _ in $(seq 100); do kill -0 "$REFUSED" 2>/dev/null || break; sleep 0.1; done
CODE=0
wait "$REFUSED" || CODE=$?
[ "$CODE" = 1 ] || fail "a start without a lock ended with $CODE"
# The running copy's log goes on: the reason is added to it, nothing else changes.
LINES_A=$(wc -l <"$WORK/a/Lumvik.log")
[ "$(head -n "$((LINES_A - 1))" "$WORK/a/Lumvik.log" | md5sum)" = "$LOG_A" ] &&
  tail -n 1 "$WORK/a/Lumvik.log" | grep -qF "A start did not go on: $WORK/plain/state: Not a directory" ||
  fail "a start without a lock did not add its reason to the running copy's log: $(cat "$WORK/a/Lumvik.log")"

# A runtime folder that other users may write in (as the shared temporary folder is), where one
# of them made the lock first: it is not used, and the start runs all the same. (Another user
# exists to plant it only for root.)
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  mkdir -m 1777 "$WORK/shared"
  chmod 711 "$WORK"
  KEY_C="$(id -u)-$(printf '%x-%x' $(stat -c '%d %i' "$WORK/c"))"
  setpriv --reuid=nobody --regid=nogroup --clear-groups touch "$WORK/shared/lumvik-$KEY_C.lock"
  (XDG_RUNTIME_DIR="$WORK/shared" exec "$WORK/c/lumvik") >>"$WORK/out.log" 2>&1 &
  C=$!
  PIDS+=("$C")
  toolbar_of "$C" >/dev/null
  [ "$(ls -A "$WORK/shared")" = "lumvik-$KEY_C.lock" ] || fail "the start put something in a folder others write in: $(ls -A "$WORK/shared")"
  grep -qF "XDG_RUNTIME_DIR is not used: $WORK/shared may be reached by other users (mode 1777)" "$WORK/c/Lumvik.log" ||
    fail "the log does not say why XDG_RUNTIME_DIR was passed by: $(cat "$WORK/c/Lumvik.log")"
  kill "$C"
else
  echo "not root: the runtime folder another user planted a lock in is left out"
fi

# A run killed outright leaves its lock behind; the next start takes it over and is the instance.
kill -9 "$A"
wait "$A" 2>/dev/null || true
PIDS=("$B")
ls "$WORK/runtime"/lumvik-*.lock >/dev/null || fail "no lock file was left to take over"
rm "$WORK/a/Lumvik.log"
start "$WORK/a"
A2=$STARTED
toolbar_of "$A2" >/dev/null
[ -f "$WORK/a/Lumvik.log" ] || fail "the start after a crash did not run"
[ "$(second_start "$WORK/a")" = 0 ] || fail "the copy that took over the lock does not answer"
kill -0 "$A2" && kill -0 "$B" || fail "a running copy ended"
# --new makes note 1 in the running copy, which gets the keyboard; the start ends with 0.
[ "$(timeout "$E2E_TIMEOUT" "$WORK/a/lumvik" --new >>"$WORK/out.log" 2>&1; echo $?)" = 0 ] ||
  fail "lumvik --new did not end with 0"
NEW=$(window '^1$')
until_ok has_focus "$NEW" || fail "the new note did not get the keyboard"
kill -0 "$A2" || fail "the running copy ended"
echo "single instance: all checks passed"
