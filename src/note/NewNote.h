// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

class QString;
class QWidget;
class frmNote;

namespace note {

// Where a new note window takes its place from: the toolbar window's next-note place, which each
// new window steps on, and the window below which the notes start again when the place has run
// off the screen. Its number is modCommon's note count, stepped on by each new window.
struct NextNote {
    qint32 &lNoteTop;
    qint32 &lNoteLeft;
    const QWidget *home;
};

// One more note window, for New Note and for opening a file: the next-note place steps 100 twips
// down and right and the note count rises by one to n; the window is created at that place, set
// up by setUp with n in decimal, kept out of the task bar, shown and activated with the keyboard
// in its text area. A set-up that fails leaves the window loaded and not shown.
frmNote &zShowNextNote(const NextNote &next, const std::function<void(frmNote &, const QString &strNumber)> &setUp);

// New Note: an empty note with the default note font.
frmNote &zNewNote(const NextNote &next);

// Ctrl+N in a note: New Note, as the toolbar window's picture makes it. The toolbar window and
// its picture are found by name, as the commands over many notes find the notes.
void zClickNewNote();

} // namespace note
