// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Boxes.h"

#include "platform/Services.h"

namespace modCommon {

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
