// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NewNote.h"

#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/NoteFonts.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"
#include "platform/Services.h"
#include "platform/Taskbar.h"

#include <QAbstractButton>

namespace note {

frmNote &zShowNextNote(const NextNote &next, const std::function<void(frmNote &, const QString &)> &setUp)
{
    next.lNoteTop += 100;
    next.lNoteLeft += 100;
    modCommon::zSetNoteCount(qint16(modCommon::wNoteCount + 1));
    auto *note = new frmNote;
    // Past the bottom or right edge of the screen the notes start again below the toolbar window.
    if (!platform::zFitsOnScreen(note, next.home, next.lNoteTop, next.lNoteLeft)) {
        next.lNoteTop = platform::zWinTop(next.home) + 1300;
        next.lNoteLeft = platform::zWinLeft(next.home) + 400;
    }
    platform::zSetWinTop(note, next.lNoteTop);
    platform::zSetWinLeft(note, next.lNoteLeft);
    setUp(*note, QString::number(modCommon::wNoteCount));
    platform::zSkipTaskbar(note);
    // The text area has the keyboard, and the new window is the active one: a window manager
    // does not activate by itself a window kept out of the task bar. Of several notes opened by
    // one command the last one is left active.
    note->TName->setFocus();
    note->show();
    note->activateWindow();
    return *note;
}

frmNote &zNewNote(const NextNote &next)
{
    return zShowNextNote(next, [](frmNote &note, const QString &number) {
        note.setTag(zMakeNoteTag({zNoteName(number), {}, {}, {}, {}}));
        note.setWindowTitle(zNewNoteCaption(number));
        zTakeDefaultFont(note);
    });
}

void zClickNewNote()
{
    for (QWidget *tool : platform::services().windows.named(QStringLiteral("frmTool")))
        if (auto *picture = tool->findChild<QAbstractButton *>(QStringLiteral("PicNew")))
            picture->click();
}

} // namespace note
