# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that kill the program: reruns the script under Xvfb, then
# gives it a temporary program folder (WORK/prog, holding the program), settings, runtime, data
# and state folders, and kills a program left running (PID) when the script ends.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin 1280x1024 "$1" prog
mkdir -p "$WORK/state"
