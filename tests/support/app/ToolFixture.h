// SPDX-License-Identifier: GPL-3.0-or-later
// The test fixture of the program's own layer: the toolbar window started, as after start-up.
#pragma once

#include "Notes.h"
#include "TestFixture.h"

#include <QPointer>

class frmNote;
class frmTool;

// TestFixture with the toolbar window loaded and shown, as after start-up.
class ToolFixture : public TestFixture {
    Q_OBJECT

protected:
    QPointer<frmTool> tool;
    // Starts the program before each test function. A test class whose tests lay out the folder
    // or the settings before the start overrides it, and each of its tests calls startTool().
    void zSetUp() override;
    // The program's start: the toolbar window loaded and shown.
    void startTool();
    // The program as after a crash: every window gone without closing, then a new start.
    void restart();
    // A new note, as New Note makes it.
    frmNote *newNote();
};
