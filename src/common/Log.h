#pragma once

#include "platform/Failure.h"
#include "platform/MessageBoxes.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace modCommon {

// "dddd, mmmm dd, yyyy, hh:nn:ss" in the user's locale, 24-hour clock.
QString zTimeStamp(const QDateTime &when);

// Replaces strLogFile with a new log holding the header line and an empty line. Failures are ignored.
void zStartLog();

// Appends one stamped line; strLogText comes back holding the line as written. A log that
// cannot be written is ignored.
void zWriteLog(QString &strLogText);

// "Bad call in '<routine>'. Error (<number>) : <description>"
QString zErrorReport(const platform::Failure &failure, const QString &strProcName);

// Reports a caught failure: a message box when wDoMsgBox is -1, then a log line when wDoLog is -1.
void zReportError(const platform::Failure &failure, const QString &strProcName, qint16 wDoMsgBox, qint16 wDoLog);

// Message and input boxes; an empty title means the application title.
platform::MsgAnswer zMsgBox(const QString &text, platform::MsgButtons buttons = platform::MsgButtons::OkOnly,
                            platform::MsgIcon icon = platform::MsgIcon::None, const QString &title = {});
QString zInputBox(const QString &prompt, const QString &title = {}, const QString &initial = {});

} // namespace modCommon
