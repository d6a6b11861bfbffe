// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestEnv.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class frmNote;
class frmTool;

// Runs act on the program's modal window of that kind that the next command shows; nothing
// happens when another window is shown.
template <class Window, class Act> void zWhenShown(QObject *context, Act act)
{
    QTimer::singleShot(0, context, [act] {
        if (auto *w = qobject_cast<Window *>(QApplication::activeModalWidget()))
            act(*w);
    });
}

// Base of every test class: a fresh TestEnv around each test function, and a test fails when
// a box or dialog came that it did not script, or left a scripted answer untaken.
class TestFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestEnv> env;
    // Runs after the TestEnv is made, before each test function.
    virtual void zSetUp() {}

private slots:
    void init();
    void cleanup();
};

// ... with the toolbar window loaded and shown, as after start-up.
class ToolFixture : public TestFixture {
    Q_OBJECT

protected:
    QPointer<frmTool> tool;
    void zSetUp() override;
    // A new note, as New Note makes it.
    frmNote *newNote();
};
