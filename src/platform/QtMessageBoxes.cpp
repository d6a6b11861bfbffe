// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"

#include "platform/Services.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {

namespace {
// Shows modal message and input boxes and turns the way they were closed into a MsgAnswer or an
// optional text. Both methods take the active window when no owner is given and
// services().appTitle when the title is empty, so a box without a title relies on that field being
// set.
QString titleOrDefault(const QString &title) { return title.isEmpty() ? services().appTitle : title; }

QWidget *ownerOrActive(QWidget *owner) { return owner ? owner : QApplication::activeWindow(); }
} // namespace

MsgAnswer QtMessageBoxes::msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                                 QWidget *owner)
{
    // Declared before the box, so it is destroyed after the box is gone.
    const KeyboardBack back(owner);
    // Only Question shows an icon; every other MsgIcon value gives a box without one.
    QMessageBox box(icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, titleOrDefault(title),
                    text, QMessageBox::NoButton, ownerOrActive(owner));
    // Keeps text with angle brackets from being rendered as HTML.
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QPushButton *, MsgAnswer>> answers;
    const auto add = [&](QMessageBox::StandardButton button, MsgAnswer answer) {
        answers.emplace_back(box.addButton(button), answer);
    };
    if (buttons == MsgButtons::OkOnly) {
        add(QMessageBox::Ok, MsgAnswer::Ok);
    } else {
        add(QMessageBox::Yes, MsgAnswer::Yes);
        add(QMessageBox::No, MsgAnswer::No);
        if (buttons == MsgButtons::YesNoCancel)
            add(QMessageBox::Cancel, MsgAnswer::Cancel);
    }
    // Said once for the box, not left to QMessageBox's guess from the buttons' roles.
    const MsgAnswer onEscape = zEscapeAnswer(buttons);
    for (const auto &[button, answer] : answers)
        if (answer == onEscape)
            box.setEscapeButton(button);
    box.exec();
    // The box owns the buttons, so the pointers are compared while it still lives; a close that
    // matches none of them counts as Escape.
    for (const auto &[button, answer] : answers)
        if (box.clickedButton() == button)
            return answer;
    return onEscape;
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
    // Cancel gives nullopt, while OK on an empty field gives an empty text; callers can tell the
    // two apart.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

} // namespace platform
