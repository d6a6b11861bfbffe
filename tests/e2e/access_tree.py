#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a window of the program over the accessibility bus as a screen reader does, and waits for
it to read as expected.

    access_tree.py PID WINDOW EXPECTED TIMEOUT

WINDOW is the name of a top-level window of the process PID; EXPECTED a file with one line per
object that shows on screen, in the order the bus gives them: two spaces per level, the role, and
the name in quotes, then the description in brackets where it says more than the name. A
control's own parts (a text area's scroll bars, a list's rows) are left out. Exits 0 as soon as
the window reads so, 1 with the last reading and the difference after TIMEOUT seconds.
"""
import difflib
import sys
import time

import pyatspi

# What a screen reader reads as one control: their children are theirs to say.
WHOLE = {'text', 'push button', 'check box', 'list', 'table', 'tree', 'label', 'menu item', 'separator'}


def lines(node, depth, out):
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    line = '  ' * depth + "%s '%s'" % (node.getRoleName(), node.name)
    if node.description and node.description != node.name:
        line += ' [%s]' % node.description
    out.append(line)
    if node.getRoleName() in WHOLE:
        return
    for child in node:
        if child is not None:
            lines(child, depth + 1, out)


def reading(pid, window):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.get_process_id() != pid:
                continue
            app.clear_cache()
            for top in app:
                if top is not None and top.name == window and top.getState().contains(pyatspi.STATE_SHOWING):
                    out = []
                    lines(top, 0, out)
                    return out
        except Exception as e:  # the tree changes while it is read: read it again
            return ['(unreadable: %s)' % e]
    return ['(no window named %r on the bus)' % window]


def main():
    pid, window, expected_file, timeout = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
    with open(expected_file, encoding='utf-8') as f:
        expected = f.read().splitlines()
    end = time.monotonic() + timeout
    while True:
        got = reading(pid, window)
        if got == expected:
            return 0
        if time.monotonic() > end:
            break
        time.sleep(0.1)
    print('window %r reads:' % window, file=sys.stderr)
    print('\n'.join(got), file=sys.stderr)
    print('\n'.join(difflib.unified_diff(expected, got, 'expected', 'read', lineterm='')), file=sys.stderr)
    return 1


sys.exit(main())
