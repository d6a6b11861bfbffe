// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's test set-up: scripted services over temporary folders, and file helpers.
#pragma once

#include "RecordingPrinter.h"
#include "RecordingStore.h"
#include "ScriptedDialogBackend.h"
#include "ScriptedMessageBoxes.h"
#include "SystemDoubles.h"
#include "platform/Services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Scripted platform services over a fresh program folder, state folder and settings folder, a
// fixed clock and English day and month names. One per test function: PlatformFixture makes it.
class PlatformEnv {
public:
    PlatformEnv();
    virtual ~PlatformEnv();

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogBackend dialogs;
    platform::RecordingStore settings;
    platform::RecordingPrinter printer;
    platform::FixedClock clock;
    platform::CountingBeeper beeper;

    QString programFolder() const;
    QString path(const QString &name) const; // a file in the program folder
    QString configFile() const;              // where the settings of application "Dabbit" live

    // What breaks the script: boxes or dialogs that came unasked and, unless the test has
    // failed already, answers nobody took. Empty when the test kept to its script.
    QString scriptProblems() const;

    static QByteArray readFile(const QString &path);
    // False (with a warning saying why) when the file could not be written whole.
    [[nodiscard]] static bool writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray fixture(const QString &name);
    // The lines of a file that each end in CR LF.
    static int logLines(const QString &file);

    // Closes and destroys every loaded window without asking anything.
    static void unloadAllWindows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_state; // XDG_STATE_HOME: the recovery copies go there
};

// The number of the failure the call throws, 0 when it throws none.
int zFailureNumber(const std::function<void()> &call);
