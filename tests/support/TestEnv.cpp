#include "TestEnv.h"

#include "common/modCommon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QWidget>

namespace {
// QSettings takes its per-user folder once per process, so every test of a process shares one
// settings folder; each TestEnv empties it.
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

TestEnv::TestEnv() : m_dir(std::make_unique<QTemporaryDir>())
{
    QDir(configHome() + QStringLiteral("/Dabbit")).removeRecursively();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clock.time = QDateTime(QDate(1996, 3, 18), QTime(14, 5, 9));
    platform::Services &s = platform::services();
    s.boxes = &boxes;
    s.dialogs = &dialogs;
    s.settings = &settings;
    s.printer = &printer;
    s.clock = &clock;
    s.beeper = &beeper;
    s.programFolder = QDir::toNativeSeparators(m_dir->path());
    s.appTitle.clear();
    modCommon::zResetGlobals();
}

TestEnv::~TestEnv()
{
    unloadAllWindows();
    modCommon::zResetGlobals();
}

QString TestEnv::programFolder() const
{
    return QDir::toNativeSeparators(m_dir->path());
}

QString TestEnv::path(const QString &name) const
{
    return programFolder() + QDir::separator() + name;
}

QString TestEnv::configFile() const
{
    return configHome() + QStringLiteral("/Dabbit/Dabbit.conf");
}

QByteArray TestEnv::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestEnv::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TestEnv::fixture(const QString &name)
{
    return readFile(QStringLiteral(LUMVIK_FIXTURES "/") + name);
}

void TestEnv::unloadAllWindows()
{
    platform::WindowRegistry &windows = platform::services().windows;
    while (windows.count() > 0) {
        QWidget *w = windows.at(windows.count() - 1);
        windows.unload(w);
        delete w;
    }
    QApplication::processEvents();
}
