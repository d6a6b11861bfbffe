// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

#include "platform/Services.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
QString titleOrDefault(const QString &title) { return title.isEmpty() ? services().appTitle : title; }

BoxOwner *innermost = nullptr;

QWidget *ownerOrActive(QWidget *owner) { return owner ? owner : QApplication::activeWindow(); }
}

BoxOwner::BoxOwner(QWidget *window) : m_window(window ? window->window() : nullptr), m_outer(innermost)
{
    innermost = this;
}

BoxOwner::~BoxOwner() { innermost = m_outer; }

QWidget *BoxOwner::current()
{
    for (BoxOwner *o = innermost; o; o = o->m_outer)
        if (o->m_window)
            return o->m_window;
    return nullptr;
}

void zGiveBackKeyboard(QWidget *owner)
{
    // A minimized window stays so (a save of all notes asks over notes minimized all at once).
    if (owner && owner->isVisible() && !owner->isMinimized())
        owner->activateWindow();
}

MsgAnswer QtMessageBoxes::msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                                 QWidget *owner)
{
    const KeyboardBack back(owner);
    QMessageBox box(icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, titleOrDefault(title),
                    text, QMessageBox::NoButton, ownerOrActive(owner));
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = nullptr;
    if (buttons == MsgButtons::OkOnly) {
        box.addButton(QMessageBox::Ok);
    } else {
        yes = box.addButton(QMessageBox::Yes);
        QPushButton *no = box.addButton(QMessageBox::No);
        if (buttons == MsgButtons::YesNoWithoutEscape) {
            // QMessageBox makes a No button its answer to Escape and to the close box. In the role
            // of a button that drops the changes, as its own Discard has, No answers only when
            // pressed; with no such answer left, Escape and the close box do nothing.
            box.removeButton(no);
            box.addButton(no, QMessageBox::DestructiveRole);
        }
    }
    box.exec();
    if (!yes)
        return MsgAnswer::Ok;
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
}

std::optional<QString> QtMessageBoxes::inputBox(const QString &prompt, const QString &title, const QString &initial,
                                                QWidget *owner)
{
    const KeyboardBack back(owner);
    QInputDialog dlg(ownerOrActive(owner));
    dlg.setWindowTitle(titleOrDefault(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(initial);
    dlg.setInputMode(QInputDialog::TextInput);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

} // namespace platform
