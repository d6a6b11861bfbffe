// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ModalWindow.h"

class QLabel;
class QPushButton;

// The About window: product, version, legal notice and maker, and how to reach the makers.
// Done and the close box unload it, so every showing builds its text anew.
class frmAbout : public platform::ModalWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmAbout");
    explicit frmAbout(QWidget *owner);

    QLabel *LAbout;
    QPushButton *PButDone;

    // The text of LAbout, lines ended by CR LF, none after the last.
    QString Caption() const { return m_caption; }

private:
    void Form_Load();
    QString m_caption;
};
