// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Boxes.h" // for the files that still take the boxes from here
#include "platform/Failure.h"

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
// The same in the person's language, as a box shows it.
QString zShownErrorReport(const platform::Failure &failure, const QString &strProcName);
// The report's log line alone (zReportError with no box): what needs no window links none.
void zLogError(const platform::Failure &failure, const QString &strProcName);

// The two flags of zReportError, -1 for yes and 0 for no as every flag: named, so that a call
// says where its report goes and the two cannot change places.
enum class ReportBox : qint16 { None = 0, Shown = -1 };
enum class ReportLog : qint16 { None = 0, Written = -1 };

// Reports a caught failure: a message box when wDoMsgBox is Shown, then a log line when wDoLog
// is Written. Any other value does nothing.
void zReportError(const platform::Failure &failure, const QString &strProcName, ReportBox wDoMsgBox, ReportLog wDoLog);

} // namespace modCommon
