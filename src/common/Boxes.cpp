// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Boxes.h"

#include "common/Log.h"

#include "platform/Services.h"

namespace modCommon {

// Opens message and input boxes through the shared box service, naming the current BoxOwner as
// their owner, and reports failures by box, by log or by both. An error report goes through
// zMsgBox, so it gets its owner the same way as other boxes.
platform::MsgAnswer zMsgBox(const QString &text, platform::MsgButtons buttons, platform::MsgIcon icon,
                            const QString &title)
{
    return platform::services().boxes->msgBox(text, buttons, icon, title, platform::BoxOwner::current());
}

std::optional<QString> zInputBox(const QString &prompt, const QString &title, const QString &initial)
{
    return platform::services().boxes->inputBox(prompt, title, initial, platform::BoxOwner::current());
}

void zReportError(const platform::Failure &failure, const QString &strProcName, ReportBox wDoMsgBox, ReportLog wDoLog)
{
    // The box in the person's language, the log in English.
    if (wDoMsgBox == ReportBox::Shown)
        zMsgBox(zShownErrorReport(failure, strProcName));
    // Tested apart from the box, so a failure can be logged without being shown.
    if (wDoLog == ReportLog::Written)
        zLogError(failure, strProcName);
}

} // namespace modCommon
