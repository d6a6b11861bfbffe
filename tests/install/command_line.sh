#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --version, --help and wrong options: what is printed, the exit code, and no display needed
# (with none, a start that opened a window would abort instead). Files named: open_files.sh.
set -uo pipefail
PROGRAM=$1
VERSION=$2 # the project's version, as CMake has it
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
install_begin

# run NAME ARGS...: output in $WORK/NAME.out and .err, exit code in $rc
run() {
  local name=$1; shift
  no_display env XDG_RUNTIME_DIR="$WORK" LANGUAGE="${LANGUAGE_OF_RUN:-en}" "$PROGRAM" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" </dev/null
  rc=$?
}

for opt in --version -v; do
  run version "$opt"
  [ "$rc" = 0 ] || fail "$opt exit code $rc: $(cat "$WORK/version.err")"
  [ "$(od -c "$WORK/version.out")" = "$(printf 'Lumvik %s\n' "$VERSION" | od -c)" ] || fail "$opt printed '$(cat "$WORK/version.out")'"
  [ -s "$WORK/version.err" ] && fail "$opt wrote to stderr: $(cat "$WORK/version.err")"
done

for opt in --help -h; do
  run help "$opt"
  [ "$rc" = 0 ] || fail "$opt exit code $rc: $(cat "$WORK/help.err")"
  head -n 1 "$WORK/help.out" | grep -q '^Usage: .*lumvik \[options\] \[FILE\.\.\.\]$' || fail "$opt: no usage line: $(cat "$WORK/help.out")"
  grep -q -- '--version' "$WORK/help.out" || fail "$opt does not name --version"
  tr -s ' \n' ' ' <"$WORK/help.out" | grep -q 'FILE Note files to open, as Open Note opens them, .* already runs for this program folder, that copy opens them' ||
    fail "$opt does not say what becomes of the files named"
done
cp "$WORK/help.out" "$WORK/usage"

run unknown --frobnicate
[ "$rc" = 1 ] || fail "unknown option: exit code $rc"
[ -s "$WORK/unknown.out" ] && fail "unknown option wrote to stdout"
head -n 1 "$WORK/unknown.err" | grep -qx "Unknown option 'frobnicate'." || fail "unknown option: $(cat "$WORK/unknown.err")"
tail -n +3 "$WORK/unknown.err" | cmp -s - "$WORK/usage" || fail "unknown option: the usage does not follow"
# In the person's language, Qt's own words included; the version line is no text to translate.
LANGUAGE_OF_RUN=de run help_de --help
[ "$rc" = 0 ] || fail "--help in German: exit code $rc"
head -n 1 "$WORK/help_de.out" | grep -q '^Aufruf: .*lumvik \[Optionen\] \[DATEI\.\.\.\]$' || fail "--help in German: $(cat "$WORK/help_de.out")"
tr -s ' \n' ' ' <"$WORK/help_de.out" | grep -q 'DATEI Notizdateien, die nach dem Start von Lumvik geöffnet werden' ||
  fail "--help in German does not say what becomes of the files named"
LANGUAGE_OF_RUN=fr run unknown_fr --frobnicate
[ "$rc" = 1 ] || fail "unknown option in French: exit code $rc"
head -n 1 "$WORK/unknown_fr.err" | grep -q 'frobnicate' && ! grep -q "^Unknown option" "$WORK/unknown_fr.err" ||
  fail "unknown option in French: $(cat "$WORK/unknown_fr.err")"
echo "command line: all checks passed"
