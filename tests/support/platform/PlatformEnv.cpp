// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's test set-up: scripted services over temporary folders, and file helpers.
#include "PlatformEnv.h"

#include "platform/Failure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QWidget>

namespace {
// QSettings takes its per-user folder once per process, so every test of a process shares one
// settings folder; each PlatformEnv empties it.
QString configHome()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        return true;
    }();
    Q_UNUSED(set);
    return dir.path();
}
}

PlatformEnv::PlatformEnv() : m_dir(std::make_unique<QTemporaryDir>()), m_state(std::make_unique<QTemporaryDir>())
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
    // Removes what the test before stored. The first call to configHome() also points
    // XDG_CONFIG_HOME at the shared folder, so it has to come before any settings are read.
    QDir(configHome() + QStringLiteral("/Dabbit")).removeRecursively();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clock.time = QDateTime(QDate(1996, 3, 18), QTime(14, 5, 9));
    platform::zInstallServices(boxes, dialogs, settings, printer, clock, beeper, programFolder());
    platform::services().printModuleFolders = {QStringLiteral(LUMVIK_PRINT_MODULE_DIR)};
    platform::services().appTitle.clear();
}

// The body runs before the members are destroyed, so the windows go while the boxes, dialogs and
// folders still exist. When a derived destructor has unloaded them already, the loop finds
// nothing.
PlatformEnv::~PlatformEnv() { unloadAllWindows(); }

QString PlatformEnv::programFolder() const { return QDir::toNativeSeparators(m_dir->path()); }

QString PlatformEnv::path(const QString &name) const { return programFolder() + QDir::separator() + name; }

QString PlatformEnv::configFile() const { return configHome() + QStringLiteral("/Dabbit/Dabbit.conf"); }

QString PlatformEnv::scriptProblems() const
{
    QStringList problems;
    for (const QString &box : boxes.unexpected())
        problems << QStringLiteral("unexpected box: ") + box;
    for (const QString &dialog : dialogs.unexpected())
        problems << QStringLiteral("unexpected dialog: ") + dialog;
    // A test that failed half-way leaves its later answers behind; that says nothing new.
    if (!QTest::currentTestFailed()) {
        if (boxes.pendingAnswers() > 0)
            problems << QStringLiteral("%1 box answer(s) not taken").arg(boxes.pendingAnswers());
        if (dialogs.pendingAnswers() > 0)
            problems << QStringLiteral("%1 dialog answer(s) not taken").arg(dialogs.pendingAnswers());
    }
    // One line for each problem; with none the string is empty, which PlatformFixture::cleanup()
    // takes as a pass.
    return problems.join(QLatin1Char('\n'));
}

// A file that cannot be opened gives empty bytes, so the result does not tell a missing file from
// an empty one.
QByteArray PlatformEnv::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool PlatformEnv::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QFile buffers its writes, so a full disk may show only at flush().
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(f.errorString()));
        return false;
    }
    return true;
}

QByteArray PlatformEnv::fixture(const QString &name) { return readFile(QStringLiteral(LUMVIK_FIXTURES "/") + name); }

// A last line without CR LF is not counted: "a\r\nb" gives 1, and a missing file gives 0.
int PlatformEnv::logLines(const QString &file) { return readFile(file).count("\r\n"); }

void PlatformEnv::unloadAllWindows()
{
    platform::WindowRegistry &windows = platform::services().windows;
    while (windows.count() > 0) {
        // Taken from the end, with the count read again each round, since destroying a window also
        // destroys its child windows.
        QWidget *w = windows.at(windows.count() - 1);
        windows.unload(w);
        delete w;
    }
    QApplication::processEvents();
}

// Only platform::Failure is caught; any other exception goes on to the caller. A failure numbered
// 0 would look the same as none.
int zFailureNumber(const std::function<void()> &call)
{
    try {
        call();
    } catch (const platform::Failure &f) {
        return f.number();
    }
    return 0;
}
