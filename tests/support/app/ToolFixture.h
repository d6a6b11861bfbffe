// SPDX-License-Identifier: GPL-3.0-or-later
// The test fixture of the program's own layer: the toolbar window started, as after start-up.
#pragma once

#include "Notes.h"
#include "TestFixture.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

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
    // The note of a file of the program folder, written with bytes and opened as Open Note
    // opens it; null when it did not open.
    frmNote *open(const QString &name, const QByteArray &bytes);
    // The note's text as saved back to its file, after one change that is taken back.
    static QByteArray savedBack(frmNote *note);
    // Runs a scan of the program folder: "all" (Open All) or "date" (the notes of 03/18/96) gives
    // the captions of the notes it opened; "history" the file names the history listed, whose
    // window is then cancelled.
    QStringList runScan(const QString &scan);
};
