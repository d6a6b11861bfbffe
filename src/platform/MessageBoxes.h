// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BoxOwner.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform {

// YesNoCancel: for the questions whose No drops unsaved text; Cancel steps back from the command
// that asked, so a stray Escape or close box loses nothing.
enum class MsgButtons { OkOnly, YesNo, YesNoCancel };
enum class MsgIcon { None, Question };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// What Escape and the box's close button answer: the one button of OK only, No of Yes and No,
// Cancel where there is one.
MsgAnswer zEscapeAnswer(MsgButtons buttons);

// Once a box or dialog over owner has closed: owner is the active window again, its keyboard
// where it was, unless it is minimized. A window manager hands the keyboard to a window of its
// own choosing, which for windows kept out of the task bar (the notes) is never the note.
void zGiveBackKeyboard(QWidget *owner);

// zGiveBackKeyboard when it goes out of scope. Declared before a box or dialog, it runs once the
// dialog is destroyed: until then the toolkit counts the dialog, hidden or not, as the window
// that has the keyboard, takes its owner for active and asks for nothing.
class KeyboardBack {
public:
    explicit KeyboardBack(QWidget *owner) : m_owner(owner) {}
    ~KeyboardBack() { zGiveBackKeyboard(m_owner); }
    KeyboardBack(const KeyboardBack &) = delete;
    KeyboardBack &operator=(const KeyboardBack &) = delete;

private:
    QPointer<QWidget> m_owner;
};

// Modal message boxes and one-line input boxes over owner (null: the active window). An empty
// title means the application title.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                             QWidget *owner) = 0;
    // The answer given with OK, empty or not; none for Cancel, Escape or the close box.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &initial,
                                            QWidget *owner) = 0;
};

} // namespace platform
