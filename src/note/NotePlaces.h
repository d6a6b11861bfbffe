// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class frmNote;

// Notes that stay where they were put: a note's place, its staying on top and its colour are
// kept beside its file (note/NoteState.h) and come back when the file opens again; the notes
// open at Exit come back at the next start. Places only while the settings window's "Reopen
// notes where they were" is on (wNotePlaces 1); on top and the colour always.
namespace note {

struct NextNote;

// A note that has just been given its file, before it is first shown: what is kept for that
// file. A place that would leave the note off the screens is moved onto one, as the toolbar
// window's is.
void zApplyKeptState(frmNote &note);

// Keeps what the note is like now for its file: when it closes, when it is saved, when on top or
// the colour changes. A note without a file, or not shown yet, keeps nothing. A state that cannot
// be written is logged.
void zKeepState(frmNote &note);

// The files of the open notes that have one, in the order the notes were opened.
QStringList zOpenNoteFiles();
// At Exit, once every note has closed: the files given are the notes the next start opens
// again, or none when places are not kept. Failures are logged.
void zKeepOpenNotes(const QStringList &files);
// At start-up, after the notes the start opens by itself: the notes open at the last Exit, each
// where it stood, but none that is open already and none whose file has gone (logged).
void zReopenNotes(const NextNote &next);

} // namespace note
