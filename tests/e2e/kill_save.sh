#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kill -9 right after Ctrl+S of a big note: the note file is the old text or the new one, never
# a mix; a kill can leave the save's temporary file, and the next start removes it (and nothing
# else of a name like it). The big note comes in as a recovery copy, which is
# also how a note of that size is met after a crash.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/crash_setup.sh"

NOTE="$WORK/prog/big.sav"
printf '[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] "Sans" "10" "False" "False"\r\n' >"$WORK/head"
# About 10 MB of text, lines of 64 bytes; the old file holds other lines.
{ yes 'the new text of a big note, line after line after line, 0123456' || true; } | head -n 160000 >"$WORK/text"
cp "$WORK/head" "$WORK/old"
{ yes 'old text' || true; } | head -n 1000 | sed 's/$/\r/' >>"$WORK/old"
{ cat "$WORK/head"; sed 's/$/\r/' "$WORK/text"; } >"$WORK/new"
OLD_SUM=$(sha256sum <"$WORK/old")
NEW_SUM=$(sha256sum <"$WORK/new")

# The recovery copy: each field its name, its length in bytes, then the bytes.
KEY=$(printf '%s' "$(realpath "$WORK/prog")" | sha256sum | cut -c1-16)
COPIES="$WORK/state/Lumvik/recovery/$KEY"
field() { printf '%s %s\n' "$1" "$(printf '%s' "$2" | wc -c)"; printf '%s\n' "$2"; }
make_copy() {
  mkdir -p "$COPIES"
  {
    printf '[LUMVIK RECOVERY] 1\n'
    field path "$NOTE"; field title ''; field date ''; field font Sans; field size 10
    field bold 0; field italic 0; field encoding ''; field stamp ''
    printf 'text %s\n' "$(head -c -1 "$WORK/text" | wc -c)"; head -c -1 "$WORK/text"; printf '\n'
  } >"$COPIES/big.copy"
}

written_new() { [ "$(sha256sum <"$NOTE")" = "$NEW_SUM" ]; }
# A file of the user's with a name like the save's own, which nothing may remove.
printf 'mine' >"$WORK/prog/.big.sav.abc"
# What is in the program folder beside the program, the note, the log and the user's file.
others() { ls -A "$WORK/prog" | grep -vx -e lumvik -e big.sav -e Lumvik.log -e '\.big\.sav\.abc' || true; }
no_others() { [ -z "$(others)" ]; }

# The kill comes at moments spread over the save, and last once the new file is there whole.
NEW_SEEN=0
for delay in 0 0.05 0.2 0.5 saved; do
  cp "$WORK/old" "$NOTE"
  rm -rf "$WORK/state/Lumvik" "$WORK/prog/Lumvik.log"
  make_copy
  "$WORK/prog/lumvik" >>"$WORK/out.log" 2>&1 &
  PID=$!
  BOX=$(window '^Lumvik 1\.0 - 32 bit$')
  xdotool windowfocus --sync "$BOX"
  xdotool key Return
  # The note shows before the message; while the message is still open, it takes the keys.
  window_gone '^Lumvik 1\.0 - 32 bit$' "the message stayed open"
  until_ok no_others || fail "the start left what a kill left behind: $(others)"
  NOTE1=$(window '^1 big\.sav$')
  xdotool windowfocus --sync "$NOTE1"
  xdotool key ctrl+s
  if [ "$delay" = saved ]; then
    until_ok written_new || fail "the save never finished"
    MOMENT="once the save finished"
  else
    sleep "$delay"
    MOMENT="$delay s after Ctrl+S"
  fi
  kill -9 "$PID"
  wait "$PID" 2>/dev/null || true
  PID=
  SUM=$(sha256sum <"$NOTE")
  if [ "$SUM" = "$NEW_SUM" ]; then
    NEW_SEEN=$((NEW_SEEN + 1))
  elif [ "$SUM" != "$OLD_SUM" ]; then
    fail "after a kill $MOMENT the note file is neither old nor new ($(stat -c %s "$NOTE") bytes)"
  fi
  LEFT=$(others | grep -vx -e '\.big\.sav\.[0-9a-z]*\.lumvik-tmp' || true)
  [ -z "$LEFT" ] || fail "left in the program folder after a kill $MOMENT: $LEFT"
done
[ "$(cat "$WORK/prog/.big.sav.abc")" = mine ] || fail "the user's .big.sav.abc was changed or removed"
echo "kill -9 after Ctrl+S: old or new file every time ($NEW_SEEN of 5 new); what a kill left goes at the next start"
