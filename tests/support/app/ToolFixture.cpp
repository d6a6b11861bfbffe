// SPDX-License-Identifier: GPL-3.0-or-later
// The test fixture of the program's own layer: the toolbar window started, as after start-up.
#include "ToolFixture.h"

#include "app/frmTool.h"
#include "collection/frmSaved.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Drives the toolbar window through its own commands, so tests can start the program, open notes,
// scan the folder and save. Each start puts a new window in tool, and the helpers that open notes
// or scan act through it, so startTool() must have run before them. What they return comes from
// the open notes, the history window or the file saved.
void ToolFixture::zSetUp() { startTool(); }

void ToolFixture::startTool()
{
    tool = new frmTool;
    tool->show();
}

// The env stays, so files and settings written before are there for the new start.
void ToolFixture::restart()
{
    TestEnv::unloadAllWindows();
    startTool();
}

frmNote *ToolFixture::newNote()
{
    tool->PicNew_Click();
    return notes().back();
}

frmNote *ToolFixture::open(const QString &name, const QByteArray &bytes)
{
    if (!TestEnv::writeFile(env->path(name), bytes))
        return nullptr;
    tool->zDoOpen(env->path(name));
    return notes().empty() ? nullptr : notes().back();
}

QStringList ToolFixture::runScan(const QString &scan)
{
    QStringList seen;
    if (scan == "history") {
        // Set before the command, since the window is modal and has to be read and cancelled while
        // it shows.
        zWhenShown<frmSaved>(this, [&seen](frmSaved &saved) {
            for (int k = 0; k < saved.LBoxHistory->count(); ++k)
                seen << saved.LBoxHistory->item(k)->text().section(' ', 0, 0);
            saved.PButCancel->click();
        });
        tool->mnuPopDisplay_Click();
        return seen;
    }
    if (scan == "all")
        tool->mnuPopOpenAll_Click();
    else
        tool->zOpenDateNotes("03/18/96", 0);
    for (frmNote *n : notes())
        seen << n->windowTitle();
    return seen;
}

QByteArray ToolFixture::savedBack(frmNote *note)
{
    QTest::keyClick(note->TName, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(note->TName, "x");
    QTest::keyClick(note->TName, Qt::Key_Backspace);
    if (!note->mnuFileSave_Click())
        return "not saved";
    return TestEnv::readFile(note->zTagWord(TagWord::FilePath));
}
