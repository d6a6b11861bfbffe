// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QPointF>
#include <QString>
#include <QTextCursor>
#include <functional>

class QTextBlock;

// The text area of a note. The window's own shortcuts (Ctrl+A is Save As) win over the
// editing keys the text area would otherwise take for itself.
//
// A block of text is laid out whole at every change in it, and a line of a million characters
// took more than a minute to open and as long for each key. So a line longer than kLongLine is
// held as blocks of at most about kPiece characters; the blocks after a line's first are marked
// as going on with it, and the text reads back as the one line. Shorter lines, every ordinary
// note's, are one block each and wrap at words as always. A line that followed U+2029 rather
// than a line end is marked too, so that the character is given back. Keys and clicks that go
// by words or lines go on over the breaks between pieces as far as the word or line goes.
class NoteText : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    QList<QKeySequence> reservedKeys;

    static constexpr int kLongLine = 8192;
    static constexpr int kPiece = 4096;

    // The text with its line breaks as "\n", U+2029 where the text given had it, no-break spaces kept.
    QString zText() const;
    // Replaces the text, as setPlainText does.
    void zSetText(const QString &strText);
    // The selected text, read as zText reads the whole.
    QString zSelectedText() const;
    // Puts the text in place of the selection, as a paste does; the cursor ends after it.
    void zInsertText(const QString &strText);
    // Whether the block goes on with the line of the block before it.
    static bool zContinuesLine(const QTextBlock &block);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString zTextBetween(int from, int to) const;
    // Cuts the blocks from the one at position from to the one at to that are longer than
    // kLongLine into pieces, within the edit block the cursor has open.
    void zSplitLongBlocks(int from, int to);
    // A piece left empty by a change goes: it would show as an empty line.
    static void zDropEmptyPiece(QTextCursor &cursor);
    // After a key: the block it left too long is cut, a piece it left empty goes.
    void zTidyAfterKey();
    // A key that moves or deletes by a word, where the word goes on in another piece: done here
    // rather than by Qt, which would stop where the piece ends. False: Qt does it as always.
    bool zWordKey(QKeyEvent *e);
    // The key that deletes to the end of the line (Ctrl+K on X11) takes the rest of the whole
    // line where Qt would stop at the end of the piece. False: Qt does it.
    bool zLineEndKey(QKeyEvent *e);
    // While the button is held after a double or triple click, or with Shift after one, Qt
    // extends the selection from the part of the word or line in one piece: from the whole instead.
    void zKeepClickedUnit();
    // Selects as a click does: the text stays where it is, also when the selection ends out of view.
    void zSelectInPlace(const QTextCursor &c);

    // The word or line a double or triple click selected across pieces; null when Qt's own is whole.
    QTextCursor m_clicked;
    bool m_clickedLine = false;
    QElapsedTimer m_sinceDoubleClick;
    QPointF m_doubleClickAt;
};
