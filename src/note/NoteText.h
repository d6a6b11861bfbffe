// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <utility>

class QTextBlock;

// The text area of a note. The window's own shortcuts (Ctrl+A is Save As) win over the
// editing keys the text area would otherwise take for itself.
//
// A block of text is laid out whole at every change in it, and a line of a million characters
// took more than a minute to open and as long for each key. So the text is held twice:
// - a hidden plain text area, one block per line and never laid out, holds the note's text. The
//   keys, pastes, cuts, Undo and Redo go to it and Qt edits it as it edits any plain text area,
//   so the text is what a plain text area would hold, and what is saved is that text.
// - this text area shows it: a line longer than the long-line length as blocks of about a
//   piece each, the blocks after a line's first marked as going on with it. Every change of
//   the held text is made here too, and the pieces it touched are cut again where needed.
// Keys that move by what is shown (Up, Down, Home, End, the page keys) and the mouse act here;
// the held text takes the selection they leave before its next key.
class NoteText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NoteText(QWidget *parent = nullptr);
    QList<QKeySequence> reservedKeys;

    static constexpr int kLongLine = 8192;
    static constexpr int kPiece = 4096;
    // Other lengths for a long line and its pieces (tests and the fuzz target: many pieces in a
    // short text); takes effect at the next zSetText.
    void zSetPieceLengths(int longLine, int piece)
    {
        m_piece = qMax(2, piece);
        m_longLine = qMax(m_piece, longLine);
    }

    // The text with its line breaks as "\n", U+2029 where the text given had it, no-break spaces kept.
    QString zText() const;
    // Replaces the text, as setPlainText does. toPlainText() gives the pieces, not the text.
    void zSetText(const QString &strText);
    // The selected text, as a copy puts it on the clipboard.
    QString zSelectedText() const;
    // Puts the text in place of the selection, as a paste does; empty, the selection goes.
    void zInsertText(const QString &strText);
    // The selection in places of zText(): anchor and position.
    std::pair<int, int> zSelection() const;
    // Selects [from, to) of zText() and brings its end into view.
    void zSelect(int from, int to);
    // Whether the block goes on with the line of the block before it.
    static bool zContinuesLine(const QTextBlock &block);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Positions of the held text and of the shown one. At the break between two pieces, the
    // held position is shown at the end of the first.
    int zShownAt(int held) const;
    int zHeldAt(int shown) const;
    QTextCursor zShownSelection(const QTextCursor &held) const;
    // The held text takes the selection shown here, where something other than its own keys
    // moved it; after the held text acts, the selection shown is its own.
    void zTakeShownSelection() const;
    void zShowHeldSelection();
    // Selects the held cursor's selection here as a click does: the text stays where it is.
    void zSelectInPlace(const QTextCursor &held);
    // The shown text made anew from the held text.
    void zShowAll();
    // A change of the held text (from, removed, added as QTextDocument::contentsChange gives
    // it) made in the shown text.
    void zShowChange(int from, int removed, int added);
    // The pieces of the lines from position from to position to cut again where one has grown
    // past a long line, is empty, is small beside its neighbour or breaks a character.
    void zRecut(int from, int to);
    // After Qt extended a double or triple click's word or line in the shown pieces, with the
    // button held or with Shift: from the held word or line instead.
    void zKeepClickedUnit();

    QPlainTextEdit *m_held;
    int m_longLine = kLongLine;
    int m_piece = kPiece;
    int m_heldLines = 1; // the held text's lines as shown
    bool m_showing = false;
    int m_changes = 0; // changes of the held text shown
    bool m_resyncDue = false;
    mutable int m_shownAnchor = 0;
    mutable int m_shownPosition = 0;
    // The word or line of the last double or triple click, in the held text.
    enum class Unit { None, Word, Line } m_unit = Unit::None;
    QTextCursor m_clicked;
};
