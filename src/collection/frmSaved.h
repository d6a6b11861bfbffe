// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModalWindow.h"

#include <QListWidget>
#include <QPushButton>

class QResizeEvent;

// The saved notes history: one line for each note file of the program folder; a double-click on
// a line picks that file, Cancel picks nothing.
class frmSaved : public platform::ModalWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmSaved");
    explicit frmSaved(QWidget *owner);

    QListWidget *LBoxHistory;
    QPushButton *PButCancel;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LBoxHistory_DblClick(QListWidgetItem *item);
    void PButCancel_Click();
    void Form_Resize();

    // How much the window grew for the user's font (1 where it kept its designed size); the
    // layout rule's distances grow with it.
    QSizeF m_fit{1, 1};
};
