#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries every start loads: Qt's print support and network library are not among them.
# The program loads its print module when a person first prints, and only the module links that
# library. The date scan's program, started beside it, links Qt Core and none of the rest.
set -euo pipefail
PROGRAM=$1
MODULE=$2
DATESCAN=$3
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
install_begin

ldd "$PROGRAM" >"$WORK/program" 2>&1 || fail "ldd $PROGRAM: $(cat "$WORK/program")"
ldd "$MODULE" >"$WORK/module" 2>&1 || fail "ldd $MODULE: $(cat "$WORK/module")"
ldd "$DATESCAN" >"$WORK/datescan" 2>&1 || fail "ldd $DATESCAN: $(cat "$WORK/datescan")"
# The same reading finds the library where it is linked.
grep -q libQt6Core "$WORK/program" || fail "ldd lists no Qt library for the program: $(cat "$WORK/program")"
grep -qi printsupport "$WORK/module" || fail "ldd lists no print support for the print module: $(cat "$WORK/module")"
if grep -iE "printsupport|network" "$WORK/program"; then
  fail "every start of $PROGRAM loads Qt's print support or network library"
fi
grep -q libQt6Core "$WORK/datescan" || fail "ldd lists no Qt Core for the date scan's program: $(cat "$WORK/datescan")"
if grep -E "libQt6(Gui|Widgets|DBus|PrintSupport)" "$WORK/datescan"; then
  fail "the date scan's program $DATESCAN links more of Qt than its Core"
fi
echo "program libraries: no print support or network at start, the date scan on Qt Core alone"
