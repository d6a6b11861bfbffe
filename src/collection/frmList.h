// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModalWindow.h"

#include <QListWidget>

// The active notes list: one line for each open note; a double-click on a line picks that note.
class frmList : public platform::ModalWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmList");
    explicit frmList(QWidget *owner);

    QListWidget *LBoxList;

private:
    void LBoxList_DblClick(QListWidgetItem *item);
};
