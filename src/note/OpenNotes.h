// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Files.h"
#include "common/ResolvedPaths.h"
#include "note/frmNote.h"
#include "platform/Services.h"

#include <type_traits>
#include <vector>

// The open notes: the note windows of the collection of open windows, in its order.
namespace note {

// Visits the note windows in the given direction, passing over every other window (the count
// is read once, before the walk, as WindowRegistry::walk says). A visit that returns a truth
// value ends the walk by returning false; zWalkNotes then returns false, and true otherwise.
template <class Visit> bool zWalkNotes(platform::Walk direction, Visit &&visit)
{
    return platform::services().windows.walk(direction, [&visit](QWidget &window) {
        auto *note = qobject_cast<frmNote *>(&window);
        if (!note)
            return true;
        if constexpr (std::is_same_v<std::invoke_result_t<Visit &, frmNote &>, bool>) {
            return visit(*note);
        } else {
            visit(*note);
            return true;
        }
    });
}

// The number of open note windows.
inline int zCountNotes()
{
    int count = 0;
    zWalkNotes(platform::Walk::Upward, [&count](frmNote &) { ++count; });
    return count;
}

// Whether the note holds strFile (zSameFile), each path resolved once through paths when given.
bool zHoldsFile(const frmNote &note, const QString &strFile, modCommon::ResolvedPaths *paths = nullptr);

// The first note of the walk upward for which holds is true; null for none.
template <class Holds> frmNote *zFirstNote(const Holds &holds)
{
    frmNote *first = nullptr;
    zWalkNotes(platform::Walk::Upward, [&](frmNote &note) {
        if (!holds(note))
            return true;
        first = &note;
        return false;
    });
    return first;
}

class OpenNotesLookup;

// The first open note, upward, whose file is strFile (zSameFile); null when no note holds it.
// Looked up in lookup when one is given.
frmNote *zNoteHolding(const QString &strFile, OpenNotesLookup *lookup = nullptr);

} // namespace note
