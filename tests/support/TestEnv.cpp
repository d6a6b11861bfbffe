// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"

#include "note/OpenNotes.h"

#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/Failure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QWidget>

namespace {
// QSettings takes its per-user folder once per process, so every test of a process shares one
// settings folder; each TestEnv empties it.
QString configHome()
{
    // Declared before set, because the folder must exist when its path goes into the environment.
    // Both are initialised on the first call only, and the folder stays until the process ends.
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        return true;
    }();
    Q_UNUSED(set);
    return dir.path();
}
}

// Brings each test to the same start: new program and state folders, no settings from an earlier
// test, a set locale and a clock at a known time. The log path is set after zResetGlobals, being
// one of the globals itself.
TestEnv::TestEnv() : m_dir(std::make_unique<QTemporaryDir>()), m_state(std::make_unique<QTemporaryDir>())
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
    // Only the subfolder goes; the folder XDG_CONFIG_HOME names must stay for the rest of the
    // process.
    QDir(configHome() + QStringLiteral("/Dabbit")).removeRecursively();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clock.time = QDateTime(QDate(1996, 3, 18), QTime(14, 5, 9));
    platform::zInstallServices(boxes, dialogs, settings, printer, clock, beeper, programFolder());
    platform::services().appTitle.clear();
    modCommon::zResetGlobals();
    modCommon::strLogFile = path(QStringLiteral("Lumvik.log"));
}

TestEnv::~TestEnv()
{
    // Windows go before the globals are reset, so code run by their destructors still finds the
    // test's values.
    unloadAllWindows();
    modCommon::zResetGlobals();
}

QString TestEnv::programFolder() const { return QDir::toNativeSeparators(m_dir->path()); }

QString TestEnv::path(const QString &name) const { return programFolder() + QDir::separator() + name; }

QString TestEnv::configFile() const { return configHome() + QStringLiteral("/Dabbit/Dabbit.conf"); }

// Gives one line per mismatch between the script and what was shown, and an empty text when they
// agree.
QString TestEnv::scriptProblems() const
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
    return problems.join(QLatin1Char('\n'));
}

// A file that cannot be opened reads as empty, so a missing log counts as no lines and a missing
// fixture as no bytes.
QByteArray TestEnv::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool TestEnv::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The flush belongs to the test: QFile buffers, so write can report the full size before the
    // system has taken the bytes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(f.errorString()));
        return false;
    }
    return true;
}

QByteArray TestEnv::fixture(const QString &name) { return readFile(QStringLiteral(LUMVIK_FIXTURES "/") + name); }

// Counts line ends, so a last line without one is left out: "a\r\nb" gives 1.
int TestEnv::logLines(const QString &file) { return readFile(file).count("\r\n"); }

QStringList TestEnv::logged()
{
    QStringList lines = QString::fromUtf8(readFile(modCommon::strLogFile)).split("\r\n", Qt::SkipEmptyParts);
    // Done while the lines are still whole, since the loop below cuts off their beginnings.
    lines.removeIf([](const QString &l) { return l.startsWith("Logging initialized"); });
    for (QString &l : lines)
        l = l.mid(l.indexOf("   ") + 3);
    return lines;
}

void TestEnv::unloadAllWindows()
{
    platform::WindowRegistry &windows = platform::services().windows;
    // The count is read anew each round, so windows that come or go while another is deleted are
    // allowed for. Each is unloaded first, so the registry no longer lists it while its destructor
    // runs.
    while (windows.count() > 0) {
        QWidget *w = windows.at(windows.count() - 1);
        windows.unload(w);
        delete w;
    }
    // Handles events still queued now, so they do not run in the middle of the next test.
    QApplication::processEvents();
}

std::vector<frmNote *> notes()
{
    std::vector<frmNote *> found;
    note::zWalkNotes(platform::Walk::Upward, [&found](frmNote &note) { found.push_back(&note); });
    return found;
}

// The list is built anew for each call. An index out of range throws std::out_of_range; -1 becomes
// a huge size_t and does so too.
frmNote *noteAt(int index) { return notes().at(static_cast<size_t>(index)); }

// Gives 0 when the call throws nothing; an exception other than Failure passes through to the
// caller.
int zFailureNumber(const std::function<void()> &call)
{
    try {
        call();
    } catch (const platform::Failure &f) {
        return f.number();
    }
    return 0;
}
