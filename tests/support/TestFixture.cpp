// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFixture.h"

#include "app/frmTool.h"

#include <QtTest>

// Gives each test function a new TestEnv and, for toolbar tests, a shown frmTool.
void TestFixture::init()
{
    env = std::make_unique<TestEnv>();
    zSetUp();
}

void TestFixture::cleanup()
{
    // Read before the reset destroys the scripted services, but checked after it: QVERIFY2 returns
    // at once on failure and would skip the teardown.
    const QString problems = env->scriptProblems();
    env.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void ToolFixture::zSetUp()
{
    tool = new frmTool;
    tool->show();
}

frmNote *ToolFixture::newNote()
{
    tool->PicNew_Click();
    return notes().back();
}
