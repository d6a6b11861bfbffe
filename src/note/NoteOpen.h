#pragma once

#include <QString>
#include <QtGlobal>

namespace note {

struct NextNote;

// -1 when the file carries the note marker and no open note holds it; otherwise 0, and a note
// that holds it is brought to the front. Fails when the file cannot be read.
qint16 zValidNoteOpen(const QString &strFile);

// Opens a note file into a new note window at the next-note place, unless a note already holds
// it or it is no note file. Reports its own failures.
void zDoOpen(const QString &strFile, const NextNote &next);

} // namespace note
