// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModalWindow.h"

#include <QCheckBox>
#include <QList>
#include <QPushButton>

// The settings window: the two start-up choices, then the program's own below them. Done stores
// them and hides the window, which stays loaded with its state; the close box drops the changes
// and unloads it.
class frmSett : public platform::ModalWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmSett");
    explicit frmSett(QWidget *owner);

    QCheckBox *CBoxToday;
    QCheckBox *CBoxBeep;
    // Saving as you type (AutoSave), notes reopen where they were (NotePlaces), the tray icon (TrayIcon; disabled, with
    // a tip that says why, where the desktop has no tray), starting at log-in (the autostart entry).
    QCheckBox *CBoxAutoSave;
    QCheckBox *CBoxPlaces;
    QCheckBox *CBoxTray;
    QCheckBox *CBoxLogin;
    QPushButton *PButDone;

    // Copies the check boxes into the settings and stores them all.
    void zSaveSets();

private:
    void Form_Load();
    void PButDone_Click();
    // One more check box below the others, made before the window is sized: the window grows a
    // row for it (and wider, should its text need it), and Done moves down.
    QCheckBox *zAddChoice(const char *strName, const QString &strCaption);
    QList<QCheckBox *> m_choices;
};
