#pragma once

#include "platform/ScriptedDialogBackend.h"
#include "platform/ScriptedMessageBoxes.h"
#include "platform/Services.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// Scripted platform services over a fresh program folder and settings folder, a fixed clock
// and English day and month names. Construct one per test function (init/cleanup).
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogBackend dialogs;
    platform::QtSettingsStore settings;
    platform::RecordingPrinter printer;
    platform::FixedClock clock;
    platform::CountingBeeper beeper;

    QString programFolder() const;
    QString path(const QString &name) const; // a file in the program folder
    QString configFile() const;              // where the settings of application "Dabbit" live

    static QByteArray readFile(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray fixture(const QString &name);

    // Closes and destroys every loaded window without asking anything.
    static void unloadAllWindows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
