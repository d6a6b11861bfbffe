// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/NoteLook.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// What is kept of a note beside its file, in the user's state folder: where its window stood,
// whether it stays on top, its colour. The note file itself never changes for any of it. Every
// file here is written anew and put in place by one rename, as a note is.
namespace note {

struct NoteState {
    // The frame's Left and Top and the window's inside Width and Height, in twips; none for a
    // note whose place is not kept.
    std::optional<QRect> place;
    bool onTop = false;
    NoteColour colour = NoteColour::Default;
    bool operator==(const NoteState &) const = default;
};

// The state file's bytes for the note file strFile, and back: nothing when the bytes are no
// whole state of this form, or the state of another file.
QByteArray zWriteNoteState(const QString &strFile, const NoteState &state);
std::optional<NoteState> zReadNoteState(const QByteArray &bytes, const QString &strFile);

// Where the state of the note file strFile lives: $XDG_STATE_HOME/Lumvik/notes/ and a name made
// from the file's path, the same for every path that leads to the file.
QString zNoteStateFile(const QString &strFile);

// The state kept for the note file; the default state when none is kept. A state file that
// cannot be read is passed over: the default state, and a line in the log.
NoteState zLoadNoteState(const QString &strFile);
// Keeps the state for the note file; a default state keeps nothing (its file goes). Fails
// with 75 and the reason when it cannot be written.
void zStoreNoteState(const QString &strFile, const NoteState &state);

// The note files open at the last Exit, for this program folder: $XDG_STATE_HOME/Lumvik/reopen/
// and the folder's key. An empty list keeps nothing; a list that cannot be read is passed over
// (none, and a line in the log). zStoreReopenList fails as zStoreNoteState does.
QString zReopenListFile();
QStringList zLoadReopenList();
void zStoreReopenList(const QStringList &files);

} // namespace note
