// SPDX-License-Identifier: GPL-3.0-or-later
// The note layer's test helpers: the open notes in the order they were loaded.
#include "Notes.h"

#include "note/OpenNotes.h"
#include "note/frmNote.h"

std::vector<frmNote *> notes()
{
    std::vector<frmNote *> found;
    note::zWalkNotes(platform::Walk::Upward, [&found](frmNote &note) { found.push_back(&note); });
    return found;
}

frmNote *noteAt(int index) { return notes().at(static_cast<size_t>(index)); }
