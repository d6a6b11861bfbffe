// SPDX-License-Identifier: GPL-3.0-or-later
// The test fixture of the program's own layer: the toolbar window started, as after start-up.
#include "ToolFixture.h"

#include "app/frmTool.h"

void ToolFixture::zSetUp() { startTool(); }

void ToolFixture::startTool()
{
    tool = new frmTool;
    tool->show();
}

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
