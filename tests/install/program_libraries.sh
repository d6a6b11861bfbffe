#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries every start loads: Qt's print support is not among them. The program loads its
# print module when a person first prints, and only the module links that library.
set -euo pipefail
PROGRAM=$1
MODULE=$2
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
install_begin

ldd "$PROGRAM" >"$WORK/program" 2>&1 || fail "ldd $PROGRAM: $(cat "$WORK/program")"
ldd "$MODULE" >"$WORK/module" 2>&1 || fail "ldd $MODULE: $(cat "$WORK/module")"
# The same reading finds the library where it is linked.
grep -q libQt6Core "$WORK/program" || fail "ldd lists no Qt library for the program: $(cat "$WORK/program")"
grep -qi printsupport "$WORK/module" || fail "ldd lists no print support for the print module: $(cat "$WORK/module")"
if grep -i printsupport "$WORK/program"; then
  fail "every start of $PROGRAM loads Qt's print support"
fi
echo "program libraries: no print support at start"
