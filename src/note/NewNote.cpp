#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"

using namespace modCommon;

void frmTool::PicNew_Click()
{
    lNoteTop += 100;
    lNoteLeft += 100;
    ++wNoteCount;
    const QString number = QString::number(wNoteCount);
    auto *note = new frmNote;
    note->setTag(zMakeNoteTag({QStringLiteral("Note") + number, {}, {}, {}, {}}));
    platform::zSetWinTop(note, lNoteTop);
    platform::zSetWinLeft(note, lNoteLeft);
    note->setWindowTitle(number);
    // The size goes both before and after the name.
    note->setFontSize(wFontSize);
    note->setFontName(strFontName);
    note->setFontSize(wFontSize);
    note->setFontBold(wFontBold != 0);
    note->setFontItalic(wFontItalic != 0);
    platform::zSkipTaskbar(note);
    note->show();
}
