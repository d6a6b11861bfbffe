// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

namespace note {

// The bar above a note's text that says what became of the note's file on disk, with the
// buttons that answer it. It takes no room while hidden, and it never takes the keyboard from
// the text by itself: its buttons are reached by their access keys (or Tab once one has it),
// and when it hides, the keyboard goes back to the text.
class NoteBar : public QFrame {
    Q_OBJECT
public:
    enum class Say {
        Changed, // the file holds another content than the note: Reload, Keep Mine
        Gone,    // no file at the note's path any longer
        Copy,    // a conflict copy of the file stands beside it: Open Copy, Dismiss
    };

    // text: where the keyboard goes back to.
    NoteBar(QWidget *parent, QWidget *text);

    QLabel *LBar;
    QPushButton *PButReload;
    QPushButton *PButKeepMine;
    QPushButton *PButOpenCopy;
    QPushButton *PButDismiss;

    // Shows the bar saying that, naming strCopyName for a copy.
    void zSay(Say say, const QString &strCopyName = {});
    void zHide();
    // What the bar says while it shows.
    std::optional<Say> zSaying() const { return m_saying; }

private:
    void zGiveKeyboardBack();

    QWidget *m_text;
    std::optional<Say> m_saying;
};

// The text with the bar above it, as one widget for the window's middle.
QWidget *zTextBelowBar(NoteBar *bar, QWidget *text);

} // namespace note
