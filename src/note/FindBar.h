// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class NoteText;
class QLabel;
class QLineEdit;

namespace note {

// The one-line find field below a note's text (Ctrl+F). Enter finds the next place of the
// words, Shift+Enter the one before, going round at the ends; Escape closes it and gives the
// keyboard back to the text, with the selection where the find left it. It only selects: the
// note's text and its saved state stay as they are. Hidden, it takes no room.
class FindBar : public QFrame {
    Q_OBJECT
public:
    FindBar(QWidget *parent, NoteText &text);

    QLineEdit *TFindText;
    QLabel *LNotFound; // beside the field while the words are in no place of the text

    // Shown, the field with the keyboard and its words selected.
    void zOpen();
    void zClose();
    // The next place (or the one before) of the words in the field; false where there is none.
    bool zFind(bool backward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NoteText &m_text;
};

} // namespace note
