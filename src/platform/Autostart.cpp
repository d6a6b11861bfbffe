// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "platform/DesktopEntry.h"
#include "platform/Failure.h"
#include "platform/Folders.h"
#include "platform/Identity.h"
#include "platform/OpenFile.h"
#include "platform/PrivateFolder.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// The name the installed entry starts the program by.
const QByteArray kExecName = QByteArrayLiteral("lumvik");

// One argument of an Exec line: in double quotes where it holds a character the line's own
// syntax reserves, with the four that stay special inside them escaped; a percent sign doubled
// (a field code otherwise). Then the escapes every string value of an entry takes.
QByteArray zExecArgument(const QByteArray &argument)
{
    static const QByteArray reserved = QByteArrayLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool quoted = std::any_of(argument.cbegin(), argument.cend(), [](char c) { return reserved.contains(c); });
    QByteArray arg;
    for (const char c : argument) {
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\'))
            arg += '\\';
        arg += c;
        if (c == '%')
            arg += '%';
    }
    if (quoted)
        arg = '"' + arg + '"';
    QByteArray value;
    for (const char c : arg) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c;
        }
    }
    return value;
}

} // namespace

QString zAutostartFile()
{
    return zXdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/autostart/") +
           QString::fromLatin1(identity::kDesktopId) + QStringLiteral(".desktop");
}

bool zStartsAtLogin()
{
    const QFileInfo entry(zAutostartFile());
    return entry.exists() || entry.isSymLink();
}

QByteArray zAutostartEntry(const QString &strProgram)
{
    const QByteArray program = zExecArgument(zPathBytes(strProgram));
    QByteArray entry;
    for (const QByteArray &line : QByteArray(identity::kDesktopEntry).split('\n')) {
        const QByteArray exec = "Exec=" + kExecName;
        if (line.startsWith(exec) && (line.size() == exec.size() || line.at(exec.size()) == ' '))
            entry += "Exec=" + program + line.mid(exec.size());
        else
            entry += line;
        entry += '\n';
    }
    // The entry's own last line end, not one more.
    if (entry.endsWith("\n\n"))
        entry.chop(1);
    return entry;
}

void zSetStartAtLogin(bool on, const QString &strProgram)
{
    const QString file = zAutostartFile();
    if (!on) {
        if (const int error = zRemoveFile(file); error != 0 && error != ENOENT)
            throw zSystemFailure(error).zAbout(file + QStringLiteral(": "));
        return;
    }
    const QString folder = QFileInfo(file).path();
    if (!QDir().mkpath(folder))
        throw Failure(err::PathFileAccess,
                      zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1: cannot be created"), folder));
    zCreateFileAnew(file, zAutostartEntry(strProgram));
}

} // namespace platform
