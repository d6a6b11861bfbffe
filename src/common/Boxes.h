// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBoxes.h"

#include <QString>
#include <optional>

namespace modCommon {

// Message and input boxes over the window whose command runs (platform::BoxOwner); an empty
// title means the application title. The input box gives none for Cancel.
platform::MsgAnswer zMsgBox(const QString &text, platform::MsgButtons buttons = platform::MsgButtons::OkOnly,
                            platform::MsgIcon icon = platform::MsgIcon::None, const QString &title = {});
std::optional<QString> zInputBox(const QString &prompt, const QString &title = {}, const QString &initial = {});

} // namespace modCommon
