// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/AllNotes.h"

#include "common/Convert.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "note/OpenNotes.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"

using namespace modCommon;
using platform::Walk;

namespace collection {

// The save and close commands go downward, so the notes opened last come first and a note
// that closes moves only notes already visited.

void zSaveAllConfirm()
{
    note::zWalkNotes(Walk::Downward, [](frmNote &note) {
        // A save that does not happen (cancelled, or not written) leaves the note unsaved; the
        // walk goes on with the next note.
        if (note.zTagWord(TagWord::SavedMark).isEmpty())
            static_cast<void>(note.zDoConfirmSave(note.zTagWord(TagWord::FilePath)));
    });
}

void zSaveAllNoConfirm()
{
    note::zWalkNotes(Walk::Downward, [](frmNote &note) {
        if (note.zTagWord(TagWord::SavedMark).isEmpty())
            static_cast<void>(note.mnuFileSave_Click());
    });
}

void zSaveAllAsTyped()
{
    if (wAutoSave != 1)
        return;
    note::zWalkNotes(Walk::Downward, [](frmNote &note) { static_cast<void>(note.zSaveAsTyped()); });
}

bool zCloseAllNotes()
{
    // Each note runs its own closing, save question included; one that stays open (Cancel, or a
    // save that did not happen) ends the command, and the notes not yet visited stay too.
    const bool allClosed = note::zWalkNotes(Walk::Downward, [](frmNote &note) { return note.close(); });
    // Numbering starts again only when no note is left, so no two open notes share a number.
    if (note::zCountNotes() == 0)
        zSetNoteCount(0);
    return allClosed;
}

bool zCloseAllWindows(const QWidget *keep)
{
    platform::WindowRegistry &windows = platform::services().windows;
    return windows.walk(Walk::Downward, [&windows, keep](QWidget &w) {
        if (&w == keep)
            return true;
        // A note that stays open ends the walk: the windows not yet visited stay as they are.
        if (!w.close())
            return false;
        if (windows.contains(&w)) {
            windows.unload(&w);
            w.deleteLater();
        }
        return true;
    });
}

void zCascadeNotes(const QWidget *tool)
{
    const qint32 firstTop = platform::zWinTop(tool) + 1400;
    const qint32 firstLeft = platform::zWinLeft(tool) + 500;
    qint32 top = firstTop;
    qint32 left = firstLeft;
    try {
        note::zWalkNotes(Walk::Upward, [&](frmNote &note) {
            // A place is a 16-bit number of twips; one beyond that fails before anything else.
            // The first place passed this test with the first note, so a place that starts again
            // there always passes.
            zCInt(double(top));
            zCInt(double(left));
            // Past the bottom or right edge of the screen the cascade starts again at its first place.
            if (!platform::zFitsOnScreen(&note, tool, top, left)) {
                top = firstTop;
                left = firstLeft;
            }
            platform::zSetWinTop(&note, top);
            platform::zSetWinLeft(&note, left);
            platform::zBringToFront(&note);
            top += 100;
            left += 100;
        });
    } catch (const platform::Failure &f) {
        zReportError(f, QStringLiteral("mnuPopCascade"), ReportBox::Shown, ReportLog::Written);
    }
}

void zMinimizeNotes()
{
    note::zWalkNotes(Walk::Upward,
                     [](frmNote &note) { platform::zSetWindowState(&note, platform::WindowState::Minimized); });
}

void zNormalizeNotes()
{
    note::zWalkNotes(Walk::Upward,
                     [](frmNote &note) { platform::zSetWindowState(&note, platform::WindowState::Normal); });
}

} // namespace collection
