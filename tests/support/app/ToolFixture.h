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
    void zSetUp() override;
    // A new note, as New Note makes it.
    frmNote *newNote();
};
