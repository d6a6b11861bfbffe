#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program COUNT times (1000 unless given) built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/, as sanitize.sh builds it) on the offscreen platform,
# each time with other hostile Boot/Top and Boot/Left values in the settings file, and ends each
# start with SIGTERM once its toolbar window has been painted. Prints how the starts ended; the
# settings file and output of every start that ended any other way are kept under
# build-asan/hostile-starts/. --seed N repeats a run's choice of values.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
COUNT=1000
SEED=$$
while [ $# -gt 0 ]; do
  case $1 in
    --seed) SEED=$2; shift 2 ;;
    *) COUNT=$1; shift ;;
  esac
done
bash "$ROOT/scripts/setup.sh" sanitize --packages-only
BUILD="$ROOT/build-asan"
args=(-DCMAKE_CXX_COMPILER=clang++ -DLUMVIK_SANITIZE=ON)
[ -f "$BUILD/CMakeCache.txt" ] || args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$ROOT" -B "$BUILD" "${args[@]}" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}" --target lumvik >/dev/null

export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp"
KEPT="$BUILD/hostile-starts"
rm -rf "$KEPT"
WORK=$(mktemp -d)
PID=
trap 'kill -9 $PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/prog" "$WORK/config/Dabbit" "$WORK/runtime" "$WORK/state"
chmod 700 "$WORK/runtime"
cp "$BUILD/lumvik" "$WORK/prog/lumvik"
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_STATE_HOME="$WORK/state" XDG_DATA_HOME="$WORK/data"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
# The toolbar window's painting, said on standard error.
export QT_LOGGING_RULES='qt.widgets.painting=true'
CONF="$WORK/config/Dabbit/Dabbit.conf"

# Values as a person, another program or a damaged disk could leave them (printf %b escapes).
VALUES=(
  '' ' ' '  3000  ' 'abc' '3000abc' '0x10' '1,5' '1 000' '+3000' '"3000"' "'3000'" '3e3' '.5' '5.' '-'
  '0' '-0' '0.5' '-0.5' '1.5' '2.5' '7.4999999' '15' '-15' '3000' '-3000' '30000' '-30000' '65535' '65536'
  '1073741823' '1073741824' '-1073741824' '2147483647' '2147483648' '-2147483648' '-2147483649'
  '4294967296' '9223372036854775807' '99999999999999999999' '1e38' '3.4028235e38' '3.5e38' '-3.4e38'
  '1e39' '1e308' '1e309' '-1e309' '1e-40' '4.9e-324' 'nan' 'NaN' '-nan' 'inf' '-inf' 'Infinity'
  '\u0663\u0660\u0660\u0660' '\uff13\uff10\uff10\uff10' '3000\\0' '\\x00' '%00' 'caf\xe9' '\xff\xfe'
  '@Invalid()' '@@3000' '@ByteArray(3000)' '@Point(3000 3000)' '@Rect(0 0 -1 -1)' '@Size(-5 -5)'
  '@Variant()' '@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4bQPixmap)' '@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)'
  '@Variant(\\0\\0\\0\\b\\0\\xff\\xff\\xff\\xff)' '@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)'
  '@Variant(\\0\\0\\0\\x46\\0\\x7f\\xff\\xff\\xff\\x7f\\xff\\xff\\xff)' '@DateTime(garbage)'
  '3000, 4000' '(3000)' '\\' '"' '\\"' ';' '#' '=' '[Boot]' 'Top=3000'
)
# Objects as QSettings writes them, taken as they stand: a picture, and a list nested 200,000 deep.
RAW=('@Variant(\0\0\0\x41\0\0\0\x1\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x4\0\0\0\x4\b\x2\0\0\0&\x93\t)'
     "@Variant($(printf '%s' $(printf '\\0\\0\\0\\t\\0\\0\\0\\x1 %.0s' $(seq 200000)))\\0\\0\\0\\x2\\0\\0\\0\\x1)")
pick() {
  local n=$((RANDOM % (${#VALUES[@]} + ${#RAW[@]})))
  if [ "$n" -lt "${#VALUES[@]}" ]; then printf '%b' "${VALUES[n]}"; else printf '%s' "${RAW[n - ${#VALUES[@]}]}"; fi
}
# A long value of digits or of letters now and then.
long_value() { if [ $((RANDOM % 2)) = 0 ]; then head -c $((RANDOM * 8)) /dev/zero | tr '\0' 9; else head -c 100000 /dev/zero | tr '\0' x; fi; }

write_settings() {
  local top left
  top=$(pick)
  left=$(pick)
  [ $((RANDOM % 25)) = 0 ] && top=$(long_value)
  [ $((RANDOM % 25)) = 0 ] && left=$(long_value)
  case $((RANDOM % 10)) in
    0) printf '[Boot]\nTop=%s\n' "$top" ;;                           # no Left
    1) printf '[Boot]\nLeft=%s\nTop=%s\nTop=%s\n' "$left" "$top" "$(pick)" ;; # a key twice
    2) printf '\xef\xbb\xbf[Boot]\r\nTop=%s\r\nLeft=%s\r\n' "$top" "$left" ;; # BOM, CR LF
    3) printf '[Boot\nTop=%s\n[Boot]\nLeft=%s\n' "$top" "$left" ;;    # a broken section line
    4) printf '[Boot]\nTop=%s\nLeft=%s\n[Settings]\nOpenToday=%s\n' "$top" "$left" "$(pick)" ;; # read before the toolkit
    *) printf '[Boot]\nTop=%s\nLeft=%s\n' "$top" "$left" ;;
  esac >"$CONF"
}

RANDOM=$SEED
shown=0 ended=0 hung=0 reports=0
for n in $(seq "$COUNT"); do
  write_settings
  rm -f "$WORK/prog/Lumvik.log"
  "$WORK/prog/lumvik" >"$WORK/out" 2>&1 &
  PID=$!
  result=hung
  for _ in $(seq 600); do
    if grep -q 'Drawing QRegion.* of QToolButton(.*name="PicExit")' "$WORK/out"; then
      kill -TERM "$PID"
      result=shown
      break
    fi
    kill -0 "$PID" 2>/dev/null || { result=ended; break; }
    sleep 0.1
  done
  [ "$result" = hung ] && kill -9 "$PID"
  code=0
  wait "$PID" 2>/dev/null || code=$?
  PID=
  report=
  grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$WORK/out" && report=yes
  case $result in
    shown) [ "$code" = 143 ] || result="ended with $code after showing" ;;
    ended) result="ended with $code before showing" ;;
  esac
  if [ "$result" = shown ] && [ -z "$report" ]; then
    shown=$((shown + 1))
  else
    case $result in hung) hung=$((hung + 1)) ;; *) ended=$((ended + 1)) ;; esac
    [ -n "$report" ] && reports=$((reports + 1))
    mkdir -p "$KEPT/$n"
    cp "$CONF" "$KEPT/$n/Dabbit.conf"
    grep -v '^qt\.widgets\.painting' "$WORK/out" >"$KEPT/$n/output" || true
    echo "start $n: $result${report:+, with a sanitizer report} (kept in $KEPT/$n)"
  fi
  [ $((n % 100)) = 0 ] && echo "$n starts: $shown shown and ended by SIGTERM, $ended ended otherwise, $hung hung" >&2
done
echo "seed $SEED, $COUNT starts: $shown showed the toolbar window and ended by SIGTERM cleanly; $ended ended otherwise ($reports with a sanitizer report); $hung did not show it within 60 s"
[ "$shown" = "$COUNT" ]
