#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One notes folder on two machines, kept by the real sync engine: two Syncthing peers on
# 127.0.0.1, and two copies of the program, each with its own folder, per-user folders and X
# display. A save on one side shows in the other side's open note (the time it took is printed);
# a note changed on both sides while the peers are paused ends, once they are resumed, in a
# conflict copy that the other side's note names in its bar, and Open Copy opens it; both texts
# stay on disk on both sides.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" a b
command -v syncthing >/dev/null || fail "syncthing is not installed (scripts/setup.sh test installs it)"

SIDES=(a b)
declare -A DISPLAYS LUMVIK TOOLS HOMES GUI LISTEN IDS STPIDS
XVFB=
# Whatever is left running goes at the end: a peer is asked to stop, and killed when it has not
# within ten seconds.
stop_all() {
  local side pid
  for side in "${SIDES[@]}"; do
    [ -n "${LUMVIK[$side]:-}" ] && kill -9 "${LUMVIK[$side]}" 2>/dev/null
    [ -n "${STPIDS[$side]:-}" ] && kill "${STPIDS[$side]}" 2>/dev/null
  done
  for side in "${SIDES[@]}"; do
    pid=${STPIDS[$side]:-}
    [ -n "$pid" ] || continue
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
  done
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  rm -rf "$WORK"
}
trap 'stop_all || true' EXIT

# --- The displays: side a on the one this script runs under, side b on an Xvfb of its own.
DISPLAYS[a]=$DISPLAY
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$WORK/display-b" 2>"$WORK/xvfb-b.log" &
XVFB=$!
has_display() { [ -s "$WORK/display-b" ]; }
until_ok has_display || fail "the second display did not start: $(cat "$WORK/xvfb-b.log")"
DISPLAYS[b]=:$(head -n 1 "$WORK/display-b")

# --- Free ports, chosen now: nothing listens there, and no two are the same.
PORTS=()
take_port() {
  local p
  for _ in $(seq 200); do
    p=$((20000 + RANDOM % 40000))
    [[ " ${PORTS[*]} " == *" $p "* ]] && continue
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null && continue
    PORTS+=("$p")
    printf -v "$1" '%s' "$p"
    return 0
  done
  fail "no free port on 127.0.0.1"
}

# --- The peers: keys and configuration from `syncthing generate`, set to talk only to each other
# on 127.0.0.1: no discovery, relays, NAT, usage reports, crash reports or upgrades.
KEY=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
configure_peer() {
  local side=$1 home=$WORK/st-$1 gui listen config setting
  HOMES[$side]=$home
  syncthing generate --home="$home" --no-default-folder --skip-port-probing >"$WORK/st-$side.log" 2>&1 ||
    fail "syncthing generate: $(cat "$WORK/st-$side.log")"
  IDS[$side]=$(syncthing serve --home="$home" --device-id)
  take_port gui
  take_port listen
  GUI[$side]=$gui
  LISTEN[$side]=$listen
  config=$home/config.xml
  sed -i -e "s|<address>127.0.0.1:8384</address>|<address>127.0.0.1:$gui</address>|" \
    -e "s|<apikey>[^<]*</apikey>|<apikey>$KEY</apikey>|" \
    -e "s|<listenAddress>default</listenAddress>|<listenAddress>tcp://127.0.0.1:$listen</listenAddress>|" \
    -e "s|<globalAnnounceEnabled>true<|<globalAnnounceEnabled>false<|" \
    -e "s|<localAnnounceEnabled>true<|<localAnnounceEnabled>false<|" \
    -e "s|<relaysEnabled>true<|<relaysEnabled>false<|" \
    -e "s|<natEnabled>true<|<natEnabled>false<|" \
    -e "s|<urAccepted>0<|<urAccepted>-1<|" \
    -e "s|<autoUpgradeIntervalH>12<|<autoUpgradeIntervalH>0<|" \
    -e "s|<crashReportingEnabled>true<|<crashReportingEnabled>false<|" \
    -e "s|<startBrowser>true<|<startBrowser>false<|" "$config"
  # A generated configuration of another form must not start a peer that talks to the world.
  for setting in "<address>127.0.0.1:$gui</address>" "<apikey>$KEY</apikey>" \
    "<listenAddress>tcp://127.0.0.1:$listen</listenAddress>" '<globalAnnounceEnabled>false<' \
    '<localAnnounceEnabled>false<' '<relaysEnabled>false<' '<natEnabled>false<' '<urAccepted>-1<' \
    '<autoUpgradeIntervalH>0<' '<crashReportingEnabled>false<' '<startBrowser>false<'; do
    grep -qF -- "$setting" "$config" || fail "could not set $setting in $config"
  done
}

# The peer's REST interface: api SIDE METHOD PATH [curl arguments].
api() {
  local side=$1 method=$2 path=$3
  shift 3
  curl -sf --max-time 10 -X "$method" -H "X-API-Key: $KEY" "http://127.0.0.1:${GUI[$side]}$path" "$@"
}
answers() { api "$1" GET /rest/system/ping >/dev/null 2>&1; }
# The peer's record of the other one, with its spaces and line ends taken out.
peer_state() {
  local side=$1 other=$2
  api "$side" GET /rest/system/connections | tr -d ' \n' | grep -o "\"${IDS[$other]}\":{[^}]*}"
}
connected() { peer_state "$1" "$2" | grep -q '"connected":true'; }
apart() { peer_state "$1" "$2" | grep -q '"connected":false'; }
# The folder holds all the peer knows of: nothing left to scan or to pull.
idle() { api "$1" GET '/rest/db/status?folder=notes' | tr -d ' \n' | grep -q '"state":"idle".*"needTotalItems":0\|"needTotalItems":0.*"state":"idle"'; }

start_peer() {
  local side=$1
  STNODEFAULTFOLDER=1 STNOUPGRADE=1 syncthing serve --home="${HOMES[$side]}" --no-browser --no-restart --no-upgrade \
    >>"$WORK/st-$side.log" 2>&1 &
  STPIDS[$side]=$!
  until_ok answers "$side" || fail "syncthing $side did not answer: $(tail -n 20 "$WORK/st-$side.log")"
}

# Each side's notes folder is its program's folder; what stays on one machine is ignored.
for side in "${SIDES[@]}"; do
  printf '// What stays on this machine\n/lumvik\nLumvik.log\n~LVTMP.tmp\n*.lumvik-tmp\n' >"$WORK/$side/.stignore"
  configure_peer "$side"
done
for side in "${SIDES[@]}"; do
  start_peer "$side"
done
share() {
  local side=$1 other=$2
  api "$side" POST /rest/config/devices -d "{\"deviceID\":\"${IDS[$other]}\",\"name\":\"$other\",\
\"addresses\":[\"tcp://127.0.0.1:${LISTEN[$other]}\"]}" >/dev/null || fail "syncthing $side took no device"
  api "$side" POST /rest/config/folders -d "{\"id\":\"notes\",\"label\":\"notes\",\"path\":\"$WORK/$side\",\
\"type\":\"sendreceive\",\"fsWatcherEnabled\":true,\"fsWatcherDelayS\":1,\"rescanIntervalS\":3600,\
\"devices\":[{\"deviceID\":\"${IDS[a]}\"},{\"deviceID\":\"${IDS[b]}\"}]}" >/dev/null ||
    fail "syncthing $side took no folder"
}
share a b
share b a
until_ok connected a b || fail "the peers did not connect: $(tail -n 20 "$WORK/st-a.log")"

# --- A note written on side a reaches side b before either program starts.
printf '[LUMVIK NOTE]\r\n[HEADER] Shop\r\n[DATESPECIFIC] \r\n[FONTDATA] "MS Sans Serif" "8" "False" "False"\r\nMilk\r\n' \
  >"$WORK/a/shop.sav"
same_note() { cmp -s "$WORK/a/shop.sav" "$WORK/b/shop.sav"; }
until_ok same_note || fail "shop.sav did not reach side b"
for side in "${SIDES[@]}"; do
  until_ok idle "$side" || fail "syncthing $side is not idle: $(api "$side" GET '/rest/db/status?folder=notes')"
done

# --- The two programs, each on its display with per-user folders of its own, shop.sav opened.
use() {
  export DISPLAY=${DISPLAYS[$1]}
  PID=${LUMVIK[$1]:-}
  TOOL=${TOOLS[$1]:-}
}
start_lumvik() {
  local side=$1 user=$WORK/user-$1
  mkdir -p "$user/config" "$user/runtime" "$user/data" "$user/state"
  chmod 700 "$user/runtime"
  DISPLAY=${DISPLAYS[$side]} XDG_CONFIG_HOME="$user/config" XDG_RUNTIME_DIR="$user/runtime" XDG_DATA_HOME="$user/data" \
    XDG_STATE_HOME="$user/state" "$WORK/$side/lumvik" >>"$WORK/out.log" 2>&1 &
  LUMVIK[$side]=$!
  use "$side"
  TOOLS[$side]=$(window '^Lumvik - 1\.0$')
  use "$side"
  extras o e
}
start_lumvik a
NOTE_A=$(window '^1 Shop - shop\.sav - Saved$')
start_lumvik b
NOTE_B=$(window '^1 Shop - shop\.sav - Saved$')

type_into() {
  xdotool windowfocus --sync "$1"
  xdotool key ctrl+End
  xdotool type --delay 30 "$2"
}
save() {
  xdotool windowfocus --sync "$1"
  xdotool key ctrl+s
}
logged() { grep -qF -- "$2" "$WORK/$1/Lumvik.log"; }
read_again() { echo "The note file '$WORK/$1/shop.sav' changed on disk; note 1 read it again."; }
holds_text() { grep -q "$2"$'\r$' "$WORK/$1/shop.sav" 2>/dev/null; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- A save on side a shows in side b's open note. The wait is a tight one, for the time it took.
use a
type_into "$NOTE_A" ' Bread'
title_is "$NOTE_A" '1 Shop - shop.sav'
SAVED_AT=$(now_ms)
save "$NOTE_A"
title_is "$NOTE_A" '1 Shop - shop.sav - Saved'
END=$((SECONDS + E2E_TIMEOUT))
until logged b "$(read_again b)"; do
  [ "$SECONDS" -lt "$END" ] || fail "side b's note did not read the file again: $(cat "$WORK/b/Lumvik.log")"
  sleep 0.02
done
SHOWN_AT=$(now_ms)
echo "save on side a to the text in side b's open note: $((SHOWN_AT - SAVED_AT)) ms"
holds_text b 'Milk Bread' || fail "side b's file holds: $(od -c "$WORK/b/shop.sav")"

# Side b's note holds side a's text: what is typed there next is saved after it, without a
# question about a file changed by someone else, and comes back to side a's open note.
use b
title_is "$NOTE_B" '1 Shop - shop.sav - Saved'
type_into "$NOTE_B" ' Eggs'
save "$NOTE_B"
title_is "$NOTE_B" '1 Shop - shop.sav - Saved'
until_ok holds_text b 'Milk Bread Eggs' || fail "side b saved: $(od -c "$WORK/b/shop.sav")"
use a
until_ok holds_text a 'Milk Bread Eggs' || fail "side b's save did not reach side a"
until_ok logged a "$(read_again a)" || fail "side a's note did not read the file again"
for side in "${SIDES[@]}"; do
  until_ok idle "$side" || fail "syncthing $side is not idle"
done

# --- Paused, both sides change the note; resumed, the engine keeps one and copies the other.
api a POST "/rest/system/pause?device=${IDS[b]}" >/dev/null || fail "syncthing a did not pause"
api b POST "/rest/system/pause?device=${IDS[a]}" >/dev/null || fail "syncthing b did not pause"
until_ok apart a b || fail "the peers stayed connected"
until_ok apart b a || fail "the peers stayed connected"
use a
type_into "$NOTE_A" ' from a'
save "$NOTE_A"
title_is "$NOTE_A" '1 Shop - shop.sav - Saved'
until_ok holds_text a 'Milk Bread Eggs from a' || fail "side a did not save"
use b
type_into "$NOTE_B" ' from b'
save "$NOTE_B"
title_is "$NOTE_B" '1 Shop - shop.sav - Saved'
until_ok holds_text b 'Milk Bread Eggs from b' || fail "side b did not save"
api a POST "/rest/system/resume?device=${IDS[b]}" >/dev/null || fail "syncthing a did not resume"
api b POST "/rest/system/resume?device=${IDS[a]}" >/dev/null || fail "syncthing b did not resume"
until_ok connected a b || fail "the peers did not connect again"

copy_in() { find "$WORK/$1" -maxdepth 1 -name 'shop.sync-conflict-*.sav' -printf '%f\n' | grep .; }
until_ok copy_in a >/dev/null || fail "no conflict copy on side a: $(ls -a "$WORK/a")"
until_ok copy_in b >/dev/null || fail "no conflict copy on side b: $(ls -a "$WORK/b")"
COPY=$(copy_in b)
[ "$(copy_in a)" = "$COPY" ] || fail "the sides hold different copies: $(copy_in a) and $COPY"
for side in "${SIDES[@]}"; do
  until_ok idle "$side" || fail "syncthing $side is not idle"
done

# Both texts on disk on both sides: one under the note's name, the other in the copy.
texts() { cat "$WORK/$1/shop.sav" "$WORK/$1/$COPY" | tr -d '\r' | grep '^Milk' | sort | tr '\n' '|'; }
EXPECTED='Milk Bread Eggs from a|Milk Bread Eggs from b|'
[ "$(texts a)" = "$EXPECTED" ] || fail "side a holds: $(texts a)"
[ "$(texts b)" = "$EXPECTED" ] || fail "side b holds: $(texts b)"
cmp -s "$WORK/a/shop.sav" "$WORK/b/shop.sav" || fail "the sides keep different notes under the note's name"

# Side b's note names the copy in its bar; Open Copy (its access key) opens it beside the note.
use b
until_ok logged b "A conflicting copy of the note file '$WORK/b/shop.sav' stands beside it: $COPY; note 1 names it." ||
  fail "side b's note does not name the copy: $(cat "$WORK/b/Lumvik.log")"
shot sync-conflict
xdotool windowfocus --sync "$NOTE_B"
xdotool key alt+o
window "^2 Shop - ${COPY//./\\.} - Saved$" >/dev/null
use a
logged a "stands beside it: $COPY; note 1 names it." || fail "side a's note does not name the copy"

# Exit on both sides: nothing is left unsaved, nothing asks. Then the peers stop.
use b
quit "$TOOL"
LUMVIK[b]=
use a
quit "$TOOL"
LUMVIK[a]=
stopped() { ! kill -0 "${STPIDS[$1]}" 2>/dev/null; }
for side in "${SIDES[@]}"; do
  api "$side" POST /rest/system/shutdown >/dev/null || fail "syncthing $side did not take the shutdown"
  until_ok stopped "$side" || fail "syncthing $side did not stop"
  wait "${STPIDS[$side]}" 2>/dev/null || true
  STPIDS[$side]=
done
echo "end-to-end sync: all checks passed"
