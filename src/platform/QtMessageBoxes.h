// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBoxes.h"

namespace platform {

// The program's boxes: QMessageBox and QInputDialog.
class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                     QWidget *owner) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &initial,
                                    QWidget *owner) override;
};

} // namespace platform
