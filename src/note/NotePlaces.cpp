// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NotePlaces.h"

#include "common/Log.h"
#include "common/modCommon.h"
#include "note/NoteOpen.h"
#include "note/NoteState.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"
#include "platform/OpenFile.h"

#include <QLayout>
#include <QToolBar>

namespace note {

namespace {

// Carries a note's place, on-top state and colour between the open window and what is stored for
// its file, and the list of open files from one run to the next. Places are stored in twips and
// turned back into pixels when applied. The wNotePlaces setting gates places and the reopen list,
// but not on-top or colour. Storing failures end in the log, so a close or Exit goes on.
bool zKeepsPlaces() { return modCommon::wNotePlaces == 1; }

// The frame's place and the inside's size, in twips; those of its normal state while maximized.
QRect zPlaceOf(const frmNote &note)
{
    const bool normal = !(note.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect inside = normal ? note.geometry() : note.normalGeometry();
    // The normal geometry leaves out the window frame, so the frame's present offset is taken off.
    // With the inside now at (8, 31) and the frame at (0, 0), a normal inside at (108, 131) gives
    // a frame at (100, 100).
    const QPoint frame = inside.topLeft() - (note.geometry().topLeft() - note.frameGeometry().topLeft());
    using platform::zPxToTwips;
    return {zPxToTwips(frame.x()), zPxToTwips(frame.y()), zPxToTwips(inside.width()), zPxToTwips(inside.height())};
}

void zLogFailure(const platform::Failure &f, const char *strProcName)
{
    modCommon::zReportError(f, QString::fromLatin1(strProcName), modCommon::ReportBox::None,
                            modCommon::ReportLog::Written);
}

} // namespace

void zApplyKeptState(frmNote &note)
{
    const QString file = note.zTagWord(TagWord::FilePath);
    if (file.isEmpty())
        return;
    const NoteState state = zLoadNoteState(file);
    zSetOnTop(note, state.onTop);
    zSetColour(note, state.colour);
    // On top and colour are already set here, so they come back even when places are off or none
    // is kept.
    if (!zKeepsPlaces() || !state.place)
        return;
    const QRect &place = *state.place;
    // move() places the frame and resize() sets the inside, the same pair zPlaceOf measures;
    // mixing them would shift or grow the note at each reopening.
    note.move(platform::zTwipsToPx(place.x()), platform::zTwipsToPx(place.y()));
    note.resize(platform::zTwipsToPx(place.width()), platform::zTwipsToPx(place.height()));
    // The toolbar's place inside the window, which the rescue looks at, is known once laid out.
    if (QLayout *layout = note.layout())
        layout->activate();
    platform::zRescueOffScreen(&note, {note.TBarNote});
}

void zKeepState(frmNote &note)
{
    const QString file = note.zTagWord(TagWord::FilePath);
    if (file.isEmpty() || !note.isVisible())
        return;
    NoteState state;
    state.onTop = zOnTop(note);
    state.colour = zColour(note);
    if (zKeepsPlaces())
        state.place = zPlaceOf(note);
    try {
        zStoreNoteState(file, state);
    } catch (const platform::Failure &f) {
        zLogFailure(f, "zKeepState");
    }
}

QStringList zOpenNoteFiles()
{
    QStringList files;
    zWalkNotes(platform::Walk::Upward, [&files](frmNote &note) {
        if (const QString file = note.zTagWord(TagWord::FilePath); !file.isEmpty())
            files << file;
    });
    return files;
}

void zKeepOpenNotes(const QStringList &files)
{
    try {
        // With places off an empty list is still stored, so that an earlier Exit's files do not
        // come back.
        zStoreReopenList(zKeepsPlaces() ? files : QStringList());
    } catch (const platform::Failure &f) {
        zLogFailure(f, "zKeepOpenNotes");
    }
}

void zReopenNotes(const NextNote &next)
{
    if (!zKeepsPlaces())
        return;
    for (const QString &file : zLoadReopenList()) {
        // Asked afresh for each file, so notes opened earlier in this loop count too.
        if (zNoteHolding(file))
            continue;
        if (!platform::zIsRegularFile(file)) {
            QString line = file + QStringLiteral(" was open at the last Exit and is gone; it is not opened again");
            modCommon::zWriteLog(line);
            continue;
        }
        zDoOpen(file, next);
    }
}

} // namespace note
