// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every test class: a fresh set-up around each test function that keeps to its script.
#pragma once

#include "PlatformEnv.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <memory>

// Runs act on the program's modal window of that kind that the next command shows; nothing
// happens when another window is shown.
template <class Window, class Act> void zWhenShown(QObject *context, Act act)
{
    QTimer::singleShot(0, context, [act] {
        if (auto *w = qobject_cast<Window *>(QApplication::activeModalWidget()))
            act(*w);
    });
}

// A fresh PlatformEnv around each test function, and a test fails when a box or dialog came
// that it did not script, or left a scripted answer untaken. The layers above make their own
// set-up in its place (zMakeEnv).
class PlatformFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<PlatformEnv> env;
    virtual std::unique_ptr<PlatformEnv> zMakeEnv();
    // Runs after the set-up is made, before each test function.
    virtual void zSetUp() {}

private slots:
    void init();
    void cleanup();
};
