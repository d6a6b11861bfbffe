// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModalWindow.h"

class QLabel;
class QPushButton;

// The toolbar customization window: the optional pictures not on the toolbar on the left, those
// on it on the right. The toggle buttons change the flags at once; Done stores them and hides
// the window.
class frmIcon : public platform::ModalWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmIcon");
    explicit frmIcon(QWidget *owner);

    QLabel *PicCusLeft;
    QLabel *PicCusRight;
    QPushButton *PButCusIcon;
    QLabel *LCusIconDesc;
    QLabel *PicOpenLeft;
    QLabel *PicOpenRight;
    QPushButton *PButOpenIcon;
    QLabel *LOpenIconDesc;
    QPushButton *PButDone;

    // Stores the two flags.
    void zSaveIconSets();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void PButCusIcon_Click();
    void PButOpenIcon_Click();
    void PButDone_Click();
};
