// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Watches one widget and reports the presses of the right mouse button on it, which go no
// further; a double click counts as a press, as it does for the widget's own press handler.
// No mouse event of the widget passes on to the widget behind it.
class RightPress : public QObject {
    Q_OBJECT
public:
    // Owned by the watched widget.
    explicit RightPress(QWidget *watched);

signals:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
