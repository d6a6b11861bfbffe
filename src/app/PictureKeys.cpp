// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureKeys.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>

PictureKeys::PictureKeys(QAbstractButton *picture) : QObject(picture), m_picture(picture)
{
    // Not by a click: a mouse click leaves the keyboard where it was.
    picture->setFocusPolicy(Qt::TabFocus);
    picture->installEventFilter(this);
}

bool PictureKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            // Held down, the key clicks once, as Space does.
            if (!key->isAutoRepeat())
                m_picture->click();
            return true;
        }
        if (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier) {
            emit menuKey();
            return true;
        }
    }
    // The Menu key arrives as a context menu asked for by the keyboard; the mouse's own (a right
    // press) stays the right press's.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        emit menuKey();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
