// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/OpenNotes.h"

#include "note/OpenNotesLookup.h"

namespace note {

// The path is read from the note's tag at each call, so a tag set meanwhile counts at once.
bool zHoldsFile(const frmNote &note, const QString &strFile, modCommon::ResolvedPaths *paths)
{
    const QString path = note.zTagWord(TagWord::FilePath);
    return paths ? paths->zSameFile(path, strFile) : modCommon::zSameFile(path, strFile);
}

frmNote *zNoteHolding(const QString &strFile, OpenNotesLookup *lookup)
{
    // Without a lookup, the walk asks each note in turn and stops at the first match.
    if (lookup)
        return lookup->zNoteHolding(strFile);
    return zFirstNote([&strFile](const frmNote &note) { return zHoldsFile(note, strFile); });
}

} // namespace note
