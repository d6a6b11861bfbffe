// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteText.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The block format property of a block that goes on with the line before it.
constexpr int kContinues = QTextFormat::UserProperty + 1;
// The block format property of a line whose break before it was U+2029 in the text: the text
// area takes that character for a break of its own, and the note file must get it back.
constexpr int kAfterSeparator = QTextFormat::UserProperty + 2;

struct Line {
    QStringView text;
    bool afterSeparator = false; // the break before it was U+2029
};

// The lines of a text, broken where the text area breaks one: CR LF, LF, CR, the paragraph
// separator and the frame marks.
QList<Line> zLines(QStringView text)
{
    QList<Line> lines;
    qsizetype start = 0;
    bool afterSeparator = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator && c != QChar(0xfdd0) && c != QChar(0xfdd1))
            continue;
        lines << Line{text.sliced(start, i - start), afterSeparator};
        afterSeparator = c == QChar::ParagraphSeparator;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines << Line{text.sliced(start), afterSeparator};
    return lines;
}

// Where the piece of a long line that starts at from ends: after the last space of its second
// half, so that words stay whole, or else at kPiece characters, moved back so that no character
// is cut from its marks or its other half.
qsizetype zPieceEnd(QStringView line, qsizetype from)
{
    const qsizetype end = from + NoteText::kPiece;
    for (qsizetype k = end; k > from + NoteText::kPiece / 2; --k)
        if (line[k - 1] == u' ' || line[k - 1] == u'\t')
            return k;
    qsizetype cut = end;
    while (cut > from + 1 && (line[cut].isLowSurrogate() || line[cut].isMark()))
        --cut;
    return cut;
}

// The ends of the pieces of a line, the last piece's end left out: none for a line that is not long.
std::vector<qsizetype> zPieceEnds(QStringView line)
{
    std::vector<qsizetype> ends;
    if (line.size() <= NoteText::kLongLine)
        return ends;
    for (qsizetype at = 0; line.size() - at > NoteText::kPiece;) {
        at = zPieceEnd(line, at);
        ends.push_back(at);
    }
    return ends;
}

// A block's format as the start of a line (after a line end or after U+2029) or as a piece
// going on with a line.
enum class BlockKind { LineEnd, Separator, Piece };

QTextBlockFormat zMarked(QTextBlockFormat format, BlockKind kind)
{
    format.clearProperty(kContinues);
    format.clearProperty(kAfterSeparator);
    if (kind == BlockKind::Piece)
        format.setProperty(kContinues, true);
    else if (kind == BlockKind::Separator)
        format.setProperty(kAfterSeparator, true);
    return format;
}

bool zPlainKey(const QKeyEvent *e)
{
    return !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

} // namespace

bool NoteText::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (reservedKeys.contains(QKeySequence(key->keyCombination()))) {
            e->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

bool NoteText::zContinuesLine(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().boolProperty(kContinues);
}

QString NoteText::zTextBetween(int from, int to) const
{
    QString text;
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        // The break before the block, when it lies inside and ends a line.
        if (b.position() > from && !zContinuesLine(b))
            text += b.blockFormat().boolProperty(kAfterSeparator) ? QChar::ParagraphSeparator : QChar(u'\n');
        const int start = qMax(from, b.position()) - b.position();
        const int end = qMin(to, b.position() + b.length() - 1) - b.position();
        if (end > start)
            text += QStringView(b.text()).sliced(start, end - start);
    }
    return text;
}

QString NoteText::zText() const
{
    return zTextBetween(0, document()->characterCount() - 1);
}

QString NoteText::zSelectedText() const
{
    const QTextCursor c = textCursor();
    return zTextBetween(c.selectionStart(), c.selectionEnd());
}

void NoteText::zSetText(const QString &strText)
{
    const QList<Line> lines = zLines(strText);
    if (std::all_of(lines.cbegin(), lines.cend(), [](const Line &line) {
            return line.text.size() <= kLongLine && !line.afterSeparator;
        })) {
        setPlainText(strText);
        return;
    }
    // One text with a break at the end of every piece, then the pieces after a line's first
    // and the lines after U+2029 marked: a few tens of milliseconds for a million characters.
    QString pieces;
    pieces.reserve(strText.size() + strText.size() / kPiece + 1);
    std::vector<std::pair<int, BlockKind>> marked;
    int block = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i].text;
        if (i > 0) {
            pieces += QLatin1Char('\n');
            ++block;
            if (lines[i].afterSeparator)
                marked.emplace_back(block, BlockKind::Separator);
        }
        qsizetype at = 0;
        for (const qsizetype end : zPieceEnds(line)) {
            pieces += line.sliced(at, end - at);
            pieces += QLatin1Char('\n');
            marked.emplace_back(++block, BlockKind::Piece);
            at = end;
        }
        pieces += line.sliced(at);
    }
    setPlainText(pieces);
    QTextDocument *doc = document();
    // The marks are the text as it was given, not a change to undo.
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock();
    for (const auto &[n, kind] : marked) {
        const QTextBlock b = doc->findBlockByNumber(n);
        c.setPosition(b.position());
        c.setBlockFormat(zMarked(b.blockFormat(), kind));
    }
    c.endEditBlock();
    doc->setUndoRedoEnabled(true);
}

void NoteText::zSplitLongBlocks(int from, int to)
{
    QTextCursor c(document());
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (b.length() - 1 <= kLongLine)
            continue;
        const std::vector<qsizetype> ends = zPieceEnds(b.text());
        // From the last cut to the first, so that the places of the others stay.
        for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
            c.setPosition(b.position() + int(*end));
            c.insertBlock(zMarked(b.blockFormat(), BlockKind::Piece));
        }
        to += int(ends.size());
    }
}

void NoteText::zInsertText(const QString &strText)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const int from = c.position();
    // A break typed or pasted starts a line of its own, also inside a piece of a long line.
    const QTextBlockFormat format = c.blockFormat();
    const QList<Line> lines = zLines(strText);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            const QTextBlockFormat lineStart =
                zMarked(format, lines[i].afterSeparator ? BlockKind::Separator : BlockKind::LineEnd);
            // Where two pieces meet there is a break already: it becomes a line's end.
            if (c.atBlockEnd() && zContinuesLine(c.block().next()))
                c.movePosition(QTextCursor::NextBlock);
            if (c.atBlockStart() && zContinuesLine(c.block()))
                c.setBlockFormat(lineStart);
            else
                c.insertBlock(lineStart);
        }
        c.insertText(lines[i].text.toString());
    }
    zSplitLongBlocks(from, c.position());
    zDropEmptyPiece(c);
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

void NoteText::keyPressEvent(QKeyEvent *e)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::InsertParagraphSeparator)) {
        zInsertText(QStringLiteral("\n"));
        e->accept();
        return;
    }
    // Between two pieces of a line there is no character: a key that deletes or moves by one
    // goes over the break to the character beyond it.
    QTextCursor c = textCursor();
    const int before = c.position();
    const bool backspace = e->key() == Qt::Key_Backspace && zPlainKey(e);
    const bool remove = e->matches(QKeySequence::Delete);
    const bool left = (e->matches(QKeySequence::MoveToPreviousChar) && !c.hasSelection()) ||
                      e->matches(QKeySequence::SelectPreviousChar);
    const bool right = (e->matches(QKeySequence::MoveToNextChar) && !c.hasSelection()) ||
                       e->matches(QKeySequence::SelectNextChar);
    const QTextCursor::MoveMode mode = e->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if ((backspace || left) && !(backspace && c.hasSelection())) {
        while (c.atBlockStart() && zContinuesLine(c.block()))
            c.movePosition(QTextCursor::PreviousCharacter, mode);
    } else if ((remove && !c.hasSelection()) || right) {
        while (c.atBlockEnd() && zContinuesLine(c.block().next()))
            c.movePosition(QTextCursor::NextCharacter, mode);
    }
    if (c.position() != before)
        setTextCursor(c);
    QPlainTextEdit::keyPressEvent(e);
    zTidyAfterKey();
}

void NoteText::zDropEmptyPiece(QTextCursor &cursor)
{
    const QTextBlock b = cursor.block();
    if (b.length() != 1 || !zContinuesLine(b))
        return;
    cursor.setPosition(b.position());
    cursor.deletePreviousChar(); // the break before it: the piece before takes its place
}

void NoteText::zTidyAfterKey()
{
    QTextCursor c = textCursor();
    const QTextBlock b = c.block();
    if (b.length() - 1 <= kLongLine && (b.length() != 1 || !zContinuesLine(b)))
        return;
    // One step with the key's own change, for Undo.
    c.joinPreviousEditBlock();
    zSplitLongBlocks(b.position(), b.position());
    zDropEmptyPiece(c);
    c.endEditBlock();
}

QMimeData *NoteText::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(zSelectedText());
    return data;
}

void NoteText::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        zInsertText(source->text());
}
