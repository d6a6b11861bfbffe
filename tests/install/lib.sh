# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the install and package tests; sourced, never run.

# The desktop id every installed file is named by.
ID=org.lumvik.Lumvik

fail() { echo "FAIL: $*" >&2; exit 1; }

# The usual start: a temporary WORK folder, removed at the end with whatever is in it (made
# writable again first, for a test that took the write bit away) after the command in ON_EXIT.
install_begin() {
  WORK=$(mktemp -d)
  ON_EXIT=${ON_EXIT:-}
  trap 'eval "$ON_EXIT"; chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
}

# Runs a command with no display at all: a program that opened a window would abort, not wait.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
