// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Log.h"

#include "common/Boxes.h"
#include "common/Separators.h"
#include "common/modCommon.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QLocale>

namespace modCommon {

namespace {
// A log that cannot be written is no reason to stop. A link, FIFO or socket planted at its name is
// replaced by the new log at start-up and never written through or waited on.
template <class Write> void zWriteLogFile(Write write, const QByteArray &bytes)
{
    if (strLogFile.isEmpty())
        return;
    try {
        write(strLogFile, bytes);
    } catch (const platform::Failure &) {
    }
}
} // namespace

QString zTimeStamp(const QDateTime &when)
{
    // The log stays English, whatever the language: its day and month names too.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(when, QStringLiteral("dddd, MMMM dd, yyyy, HH:mm:ss"));
}

void zStartLog()
{
    const QString header = QStringLiteral("Logging initialized on ") + zTimeStamp(platform::services().clock->now()) +
                           QStringLiteral(" for Dabbit!");
    // Start-up does not wait for the disk for it.
    zWriteLogFile(
        [](const QString &strFile, const QByteArray &bytes) {
            platform::zCreateFileAnew(strFile, bytes, platform::NewFile::Sync::None);
        },
        (header + kCrLf + kCrLf).toUtf8());
}

void zWriteLog(QString &strLogText)
{
    strLogText = zTimeStamp(platform::services().clock->now()) + QStringLiteral("   ") + strLogText;
    zWriteLogFile(platform::zAppendToFile, (strLogText + kCrLf).toUtf8());
}

namespace {
const char *const kErrorReport = QT_TRANSLATE_NOOP("modCommon", "Bad call in '%1'. Error (%2) : %3");
}

QString zErrorReport(const platform::Failure &failure, const QString &strProcName)
{
    return QString::fromLatin1(kErrorReport).arg(strProcName, QString::number(failure.number()), failure.description());
}

QString zShownErrorReport(const platform::Failure &failure, const QString &strProcName)
{
    return QCoreApplication::translate("modCommon", kErrorReport)
        .arg(strProcName, QString::number(failure.number()), failure.shown());
}

void zLogError(const platform::Failure &failure, const QString &strProcName)
{
    QString message = zErrorReport(failure, strProcName);
    zWriteLog(message);
}

} // namespace modCommon
