// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The commands on all open notes at once.
namespace collection {

// Save All: every unsaved note through its save dialog, the notes opened last first.
void zSaveAllConfirm();
// Save All without asking: every unsaved note to its file (a note without one gets the dialog).
void zSaveAllNoConfirm();
// For the end of the desktop session: when saving as one types is on (wAutoSave 1), every note
// with a file and changes is saved as the save as I type saves it, with no question and nothing
// overwritten that was changed on disk. Does nothing when the option is off.
void zSaveAllAsTyped();
// Closes every note, the notes opened last first, each asking about saving as it would alone;
// numbering starts again when none is left. Stops at the first note that stays open (Cancel, or
// a save that did not happen) and gives false; true when every note closed.
bool zCloseAllNotes();
// The same over every loaded window but keep (the toolbar window at shutdown): the notes, the
// list, settings and other windows, shown or hidden. False when a note stayed open.
bool zCloseAllWindows(const QWidget *keep);
// Places the notes one below and right of the other, starting below the toolbar window tool.
void zCascadeNotes(const QWidget *tool);
void zMinimizeNotes();
void zNormalizeNotes();

} // namespace collection
