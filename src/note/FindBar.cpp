// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/FindBar.h"

#include "common/WordMatch.h"
#include "note/FindInNote.h"
#include "note/NoteText.h"
#include "platform/Accessible.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace note {

// Builds the field and its label as a hidden row and runs them from the keyboard. The bar filters
// the field's events, so Enter and Escape reach zFind and zClose before the field handles them.
// zFind splits the typed text into words and has zFindInText move the selection in m_text, which
// is held by reference and must outlive its use here.
FindBar::FindBar(QWidget *parent, NoteText &text) : QFrame(parent), m_text(text)
{
    setObjectName(QStringLiteral("BarFind"));
    TFindText = new QLineEdit(this);
    TFindText->setObjectName(QStringLiteral("TFindText"));
    TFindText->setAccessibleName(tr("Find in note"));
    platform::zShowClearButton(TFindText, tr("Clear"));
    TFindText->installEventFilter(this);
    LNotFound = new QLabel(tr("Not found"), this);
    LNotFound->setObjectName(QStringLiteral("LNotFound"));
    LNotFound->hide();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(3, 2, 3, 2);
    row->addWidget(TFindText, 1);
    row->addWidget(LNotFound);
    connect(TFindText, &QLineEdit::textEdited, LNotFound, &QWidget::hide);
    hide();
}

void FindBar::zOpen()
{
    show();
    TFindText->setFocus(Qt::ShortcutFocusReason);
    TFindText->selectAll();
}

void FindBar::zClose()
{
    // Otherwise the bar would open next time with the old result still showing.
    LNotFound->hide();
    hide();
    m_text.setFocus(Qt::OtherFocusReason);
}

bool FindBar::zFind(bool backward)
{
    const QStringList words = modCommon::zSearchWords(TFindText->text());
    const bool found = !words.isEmpty() && zFindInText(m_text, words, backward ? FindWay::Previous : FindWay::Next);
    // A field without words gives false too, but shows no label, since nothing was looked for.
    LNotFound->setVisible(!found && !words.isEmpty());
    return found;
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != TFindText)
        return QFrame::eventFilter(watched, event);
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The note's own keys (Ctrl+A is Save As) win here as they do in the text.
    if (event->type() == QEvent::ShortcutOverride) {
        if (!m_text.reservedKeys.contains(QKeySequence(key->keyCombination())))
            return false;
        // Returning true keeps the field from claiming the key as its own editing key; left
        // ignored, it goes on to the shortcut.
        event->ignore();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    // The key is used up whether or not a place was found; the label tells the result.
    case Qt::Key_Enter: zFind(key->modifiers() & Qt::ShiftModifier); return true;
    case Qt::Key_Escape: zClose(); return true;
    default: return false;
    }
}

} // namespace note
