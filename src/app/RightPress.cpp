// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RightPress.h"

#include <QMouseEvent>
#include <QWidget>

RightPress::RightPress(QWidget *watched) : QObject(watched)
{
    watched->setAttribute(Qt::WA_NoMousePropagation);
    watched->installEventFilter(this);
}

bool RightPress::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends a double click in place of the second press, so two quick right presses still give
    // two signals.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        event->accept();
        emit pressed();
        // True ends the event here, before the widget's own handlers see it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
