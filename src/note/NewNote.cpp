#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"
#include "platform/Taskbar.h"

using namespace modCommon;

void frmTool::zShowNextNote(const std::function<void(frmNote &, const QString &)> &setUp)
{
    lNoteTop += 100;
    lNoteLeft += 100;
    ++wNoteCount;
    auto *note = new frmNote;
    // Past the bottom or right edge of the screen the notes start again below the toolbar window.
    if (!platform::zFitsOnScreen(note, this, lNoteTop, lNoteLeft)) {
        lNoteTop = platform::zWinTop(this) + 1300;
        lNoteLeft = platform::zWinLeft(this) + 400;
    }
    platform::zSetWinTop(note, lNoteTop);
    platform::zSetWinLeft(note, lNoteLeft);
    setUp(*note, QString::number(wNoteCount));
    platform::zSkipTaskbar(note);
    note->show();
}

void frmTool::PicNew_Click()
{
    zShowNextNote([](frmNote &note, const QString &number) {
        note.setTag(zMakeNoteTag({zNoteName(number), {}, {}, {}, {}}));
        note.setWindowTitle(zNewNoteCaption(number));
        note.zTakeDefaultFont();
    });
}
