// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModalWindow.h"

#include <QCheckBox>
#include <QPushButton>

// The settings window: the two start-up choices and saving as you type. Done stores them and hides the window, which
// stays loaded with its state; the close box drops the changes and unloads it.
class frmSett : public platform::ModalWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmSett");
    explicit frmSett(QWidget *owner);

    QCheckBox *CBoxToday;
    QCheckBox *CBoxBeep;
    QCheckBox *CBoxAutoSave;
    QPushButton *PButDone;

    // Copies the check boxes into the settings and stores their keys.
    void zSaveSets();

private:
    void Form_Load();
    void PButDone_Click();
};
