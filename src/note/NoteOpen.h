// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class frmNote;

namespace note {

struct NextNote;
class OpenNotesLookup;

// -1 when the file carries the note marker and no open note holds it; otherwise 0, and a note
// that holds it is brought to the front. Fails when the file cannot be read. The open notes are
// looked up in lookup when one is given.
qint16 zValidNoteOpen(const QString &strFile, OpenNotesLookup *lookup = nullptr);

// Opens a note file into a new note window at the next-note place, unless a note already holds
// it or it is no note file. Reports its own failures. A command that opens many files hands
// down its lookup of the open notes, and the new note is added to it.
void zDoOpen(const QString &strFile, const NextNote &next, OpenNotesLookup *lookup = nullptr);
// The same, saying nothing: fails where zDoOpen reports a failure, and gives back the message of
// a file too large to be a note (its path in front) where zDoOpen shows it.
std::optional<platform::Failure> zOpenNote(const QString &strFile, const NextNote &next, OpenNotesLookup *lookup);

// Reads the note's file again into the open note, as zDoOpen would have opened it (text, title,
// date marker, font, caption; marked saved), with the cursor and the text's scroll kept where
// the new text allows; what the note held that was not in its file is dropped. Logged. False,
// with the note left as it was, when the file holds no note now or cannot be read.
bool zReadNoteAgain(frmNote &note);

} // namespace note
