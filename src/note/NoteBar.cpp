// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteBar.h"

#include "platform/Accessible.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace note {

namespace {
QPushButton *zBarButton(QWidget *bar, const QString &strCaption, const char *name)
{
    auto *button = new QPushButton(strCaption, bar);
    button->setObjectName(QString::fromLatin1(name));
    // A click leaves the keyboard in the text; the access key and Tab still reach it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}
} // namespace

NoteBar::NoteBar(QWidget *parent, QWidget *text) : QFrame(parent), m_text(text)
{
    setObjectName(QStringLiteral("BarNote"));
    // Read as news about the note, not as a window of its own (a frame's role).
    platform::zSetAccessibleRole(this, QAccessible::Notification);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    // The colours of a tip: they stand out from the text in every palette.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);

    LBar = new QLabel(this);
    LBar->setObjectName(QStringLiteral("LBar"));
    LBar->setForegroundRole(QPalette::ToolTipText);
    LBar->setWordWrap(true);
    LBar->setTextFormat(Qt::PlainText);
    PButReload = zBarButton(this, tr("&Reload"), "PButReload");
    PButKeepMine = zBarButton(this, tr("&Keep Mine"), "PButKeepMine");
    PButOpenCopy = zBarButton(this, tr("&Open Copy"), "PButOpenCopy");
    PButDismiss = zBarButton(this, tr("&Dismiss"), "PButDismiss");

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(LBar, 1);
    for (QPushButton *button : {PButReload, PButKeepMine, PButOpenCopy, PButDismiss})
        row->addWidget(button);
    hide();
}

void NoteBar::zSay(Say say, const QString &strCopyName)
{
    zGiveKeyboardBack();
    m_saying = say;
    QString text;
    switch (say) {
    case Say::Changed: text = tr("This note's file was changed on disk."); break;
    case Say::Gone: text = tr("This note's file is no longer on disk."); break;
    case Say::Copy: text = tr("A conflicting copy of this note came from another machine: ") + strCopyName; break;
    }
    LBar->setText(text);
    setAccessibleName(text);
    PButReload->setVisible(say == Say::Changed);
    PButKeepMine->setVisible(say == Say::Changed);
    PButOpenCopy->setVisible(say == Say::Copy);
    PButDismiss->setVisible(say == Say::Copy);
    show();
}

void NoteBar::zHide()
{
    m_saying.reset();
    zGiveKeyboardBack();
    hide();
}

void NoteBar::zGiveKeyboardBack()
{
    // A button that answered, or is about to go, does not keep the keyboard from the text.
    if (m_text && isAncestorOf(window()->focusWidget()))
        m_text->setFocus(Qt::OtherFocusReason);
}

QWidget *zTextBelowBar(NoteBar *bar, QWidget *text)
{
    auto *middle = new QWidget(bar->parentWidget());
    middle->setObjectName(QStringLiteral("TNameWithBar"));
    auto *column = new QVBoxLayout(middle);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(text, 1);
    return middle;
}

} // namespace note
