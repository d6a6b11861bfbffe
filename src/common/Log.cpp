#include "common/Log.h"

#include "common/Separators.h"
#include "common/modCommon.h"
#include "platform/Services.h"

#include <QFile>
#include <QLocale>

namespace modCommon {

namespace {
void zWriteLogFile(QIODevice::OpenMode mode, const QByteArray &bytes)
{
    if (strLogFile.isEmpty())
        return;
    QFile file(strLogFile);
    if (file.open(mode))
        file.write(bytes);
}
}

QString zTimeStamp(const QDateTime &when)
{
    return QLocale().toString(when, QStringLiteral("dddd, MMMM dd, yyyy, HH:mm:ss"));
}

void zStartLog()
{
    const QString header = QStringLiteral("Logging initialized on ") + zTimeStamp(platform::services().clock->now()) +
                           QStringLiteral(" for Dabbit!");
    zWriteLogFile(QIODevice::WriteOnly | QIODevice::Truncate, (header + kCrLf + kCrLf).toUtf8());
}

void zWriteLog(QString &strLogText)
{
    strLogText = zTimeStamp(platform::services().clock->now()) + QStringLiteral("   ") + strLogText;
    zWriteLogFile(QIODevice::WriteOnly | QIODevice::Append, (strLogText + kCrLf).toUtf8());
}

QString zErrorReport(const platform::Failure &failure, const QString &strProcName)
{
    return QStringLiteral("Bad call in '%1'. Error (%2) : %3").arg(strProcName).arg(failure.number()).arg(failure.description());
}

void zReportError(const platform::Failure &failure, const QString &strProcName, ReportBox wDoMsgBox, ReportLog wDoLog)
{
    QString message = zErrorReport(failure, strProcName);
    if (wDoMsgBox == ReportBox::Shown)
        zMsgBox(message);
    if (wDoLog == ReportLog::Written)
        zWriteLog(message);
}

platform::MsgAnswer zMsgBox(const QString &text, platform::MsgButtons buttons, platform::MsgIcon icon,
                            const QString &title)
{
    return platform::services().boxes->msgBox(text, buttons, icon, title, platform::BoxOwner::current());
}

std::optional<QString> zInputBox(const QString &prompt, const QString &title, const QString &initial)
{
    return platform::services().boxes->inputBox(prompt, title, initial, platform::BoxOwner::current());
}

} // namespace modCommon
