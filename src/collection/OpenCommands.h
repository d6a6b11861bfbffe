// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace platform {
class CommonDialog;
}
namespace note {
struct NextNote;
}

// The commands that open saved notes into note windows at the next-note place.
namespace collection {

// Open Note: one file picked in the open dialog of the given common dialog.
void zOpenNote(platform::CommonDialog &dialog, const note::NextNote &next);
// Open All: every ".sav" file of the program folder, in file-name order; of more than 500 files,
// only when the person says Yes to opening them all.
void zOpenAllNotes(const note::NextNote &next);

// Whether count notes may be opened at once: more than 500 are asked about first ("Open all N
// notes?"), as every note is a window. Open All and the files named to the program ask this.
bool zOkToOpenMany(std::size_t count);
// Open Date Specific Notes: asks for a date, then zOpenDateNotes without a beep.
void zOpenDateSpecificNotes(const note::NextNote &next);
// Opens the note files not yet open whose date marker is exactly strDate; with wDoBeep 1,
// beeps once for each note opened.
void zOpenDateNotes(const QString &strDate, qint16 wDoBeep, const note::NextNote &next);

// Start-up: from zHoldDateNotes on, zOpenDateNotes only takes note of what it is asked, and
// zOpenHeldDateNotes does it. The toolbar window is made meanwhile, while the date scan begun
// ahead (zScanAhead) goes on beside it; its notes still open before the window shows.
void zHoldDateNotes();
void zOpenHeldDateNotes();

} // namespace collection
