// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteText.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <string_view>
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

bool zPlainKey(const QKeyEvent *e) { return !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)); }

// The cursor where two pieces of a line meet: at the end of the one, or at the start of the next.
bool zAtPieceEnd(const QTextCursor &c) { return c.atBlockEnd() && NoteText::zContinuesLine(c.block().next()); }

bool zAtPieceStart(const QTextCursor &c) { return c.atBlockStart() && NoteText::zContinuesLine(c.block()); }

// Between two pieces there is no character: the cursor goes over the break to the other side.
void zOverBreak(QTextCursor &c, bool forward, QTextCursor::MoveMode mode)
{
    if (forward) {
        while (zAtPieceEnd(c))
            c.movePosition(QTextCursor::NextCharacter, mode);
    } else {
        while (zAtPieceStart(c))
            c.movePosition(QTextCursor::PreviousCharacter, mode);
    }
}

// What a character is to Qt's steps by words: a space, one of the marks that are words of their
// own (a run of them is one), or a character of a word.
enum class Kind { Space, Separator, Word };

constexpr std::array<bool, 128> kSeparators = [] {
    std::array<bool, 128> separators{};
    for (const char16_t c : std::u16string_view(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\"))
        separators[c] = true;
    return separators;
}();

Kind zKind(QChar c)
{
    if (c.unicode() < kSeparators.size() && kSeparators[c.unicode()])
        return Kind::Separator;
    return c.isSpace() ? Kind::Space : Kind::Word;
}

// A step that Qt ended where a piece ends (NextWord, or EndOfWord: spacesToo false) goes on over
// the next pieces of the line as far as it would in one line: over the rest of the word, then
// for NextWord the spaces after it. The pieces' text is read as it is: moving the cursor through
// them would lay each one out, a third of a second for a line of a million characters.
void zGoOnForward(QTextCursor &c, bool spacesToo, QTextCursor::MoveMode mode)
{
    if (!zAtPieceEnd(c))
        return;
    Kind run = zKind(c.document()->characterAt(c.position() - 1));
    if (run == Kind::Space && !spacesToo)
        return;
    int to = c.position();
    for (QTextBlock b = c.block().next(); NoteText::zContinuesLine(b); b = b.next()) {
        const QString text = b.text();
        qsizetype i = 0;
        for (; i < text.size(); ++i) {
            const Kind k = zKind(text[i]);
            if (k == run)
                continue;
            if (!spacesToo || k != Kind::Space)
                break;
            run = Kind::Space;
        }
        if (i == 0) // the step ends where the pieces meet: at the end of the one before
            break;
        to = b.position() + int(i);
        if (i < text.size())
            break;
    }
    c.setPosition(to, mode);
}

// A step back (PreviousWord or StartOfWord) that Qt ended where a piece starts goes on over the
// pieces before: over spaces, then over the word before them.
void zGoOnBack(QTextCursor &c, QTextCursor::MoveMode mode)
{
    if (!zAtPieceStart(c))
        return;
    Kind run = zKind(c.document()->characterAt(c.position()));
    int to = c.position();
    for (QTextBlock b = c.block(); NoteText::zContinuesLine(b);) {
        b = b.previous();
        const QString text = b.text();
        qsizetype i = text.size();
        for (; i > 0; --i) {
            const Kind k = zKind(text[i - 1]);
            if (k == run)
                continue;
            if (run != Kind::Space)
                break;
            run = k;
        }
        if (i == text.size()) // the step ends where the pieces meet: at the start of the one after
            break;
        to = b.position() + int(i);
        if (i > 0)
            break;
    }
    c.setPosition(to, mode);
}

// Ctrl+Right, Ctrl+Left and the deletes by a word, as Qt steps in one line.
void zWordStep(QTextCursor &c, bool forward, QTextCursor::MoveMode mode)
{
    zOverBreak(c, forward, mode);
    if (forward) {
        c.movePosition(QTextCursor::NextWord, mode);
        zGoOnForward(c, true, mode);
    } else {
        c.movePosition(QTextCursor::PreviousWord, mode);
        zGoOnBack(c, mode);
    }
}

// The word a double click at the cursor selects, as Qt selects one in one line.
QTextCursor zWordAt(QTextCursor c)
{
    zOverBreak(c, true, QTextCursor::MoveAnchor);
    c.movePosition(QTextCursor::StartOfWord);
    zGoOnBack(c, QTextCursor::MoveAnchor);
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    zGoOnForward(c, false, QTextCursor::KeepAnchor);
    return c;
}

// Where the line of the cursor's block ends: the end of its last piece.
int zLineEnd(const QTextCursor &c)
{
    QTextBlock b = c.block();
    while (NoteText::zContinuesLine(b.next()))
        b = b.next();
    return b.position() + b.length() - 1;
}

// The cursor to the start of its line, or to its end and over the break after it, as Qt's
// triple click takes a line.
void zToLineEdge(QTextCursor &c, bool forward, QTextCursor::MoveMode mode)
{
    QTextBlock b = c.block();
    if (forward) {
        c.setPosition(zLineEnd(c), mode);
        c.movePosition(QTextCursor::NextCharacter, mode);
    } else {
        while (NoteText::zContinuesLine(b))
            b = b.previous();
        c.setPosition(b.position(), mode);
    }
}

bool zSameSelection(const QTextCursor &a, const QTextCursor &b)
{
    return a.anchor() == b.anchor() && a.position() == b.position();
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

QString NoteText::zText() const { return zTextBetween(0, document()->characterCount() - 1); }

QString NoteText::zSelectedText() const
{
    const QTextCursor c = textCursor();
    return zTextBetween(c.selectionStart(), c.selectionEnd());
}

void NoteText::zSetText(const QString &strText)
{
    const QList<Line> lines = zLines(strText);
    if (std::all_of(lines.cbegin(), lines.cend(),
                    [](const Line &line) { return line.text.size() <= kLongLine && !line.afterSeparator; })) {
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
    if (zWordKey(e) || zLineEndKey(e)) {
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
    const bool right =
        (e->matches(QKeySequence::MoveToNextChar) && !c.hasSelection()) || e->matches(QKeySequence::SelectNextChar);
    // Shift+Backspace deletes as Backspace does: it must not select the break.
    const QTextCursor::MoveMode mode =
        (left || right) && e->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if ((backspace || left) && !(backspace && c.hasSelection()))
        zOverBreak(c, false, mode);
    else if ((remove && !c.hasSelection()) || right)
        zOverBreak(c, true, mode);
    if (c.position() != before)
        setTextCursor(c);
    QPlainTextEdit::keyPressEvent(e);
    zTidyAfterKey();
}

bool NoteText::zLineEndKey(QKeyEvent *e)
{
    QTextCursor c = textCursor();
    if (!e->matches(QKeySequence::DeleteEndOfLine) || c.hasSelection() || !zContinuesLine(c.block().next()))
        return false;
    c.beginEditBlock();
    c.setPosition(zLineEnd(c), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    zDropEmptyPiece(c);
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
    return true;
}

bool NoteText::zWordKey(QKeyEvent *e)
{
    QTextCursor c = textCursor();
    const bool select = e->matches(QKeySequence::SelectNextWord) || e->matches(QKeySequence::SelectPreviousWord);
    const bool move =
        select || e->matches(QKeySequence::MoveToNextWord) || e->matches(QKeySequence::MoveToPreviousWord);
    const bool remove =
        (e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteStartOfWord)) && !c.hasSelection();
    if (!move && !remove)
        return false;
    bool forward = e->matches(QKeySequence::MoveToNextWord) || e->matches(QKeySequence::SelectNextWord) ||
                   e->matches(QKeySequence::DeleteEndOfWord);
    // Ctrl+Right goes right, which in a piece of right-to-left text is back, as Qt's own does.
    if (move && c.block().textDirection() == Qt::RightToLeft)
        forward = !forward;
    const QTextCursor::MoveMode mode = move && !select ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor;
    QTextCursor qtStep = c;
    qtStep.movePosition(forward ? QTextCursor::NextWord : QTextCursor::PreviousWord, mode);
    zWordStep(c, forward, mode);
    if (zSameSelection(c, qtStep))
        return false;
    if (remove) {
        c.beginEditBlock();
        c.removeSelectedText();
        c.endEditBlock();
        setTextCursor(c);
        zTidyAfterKey();
    } else {
        setTextCursor(c);
        if (select && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
    }
    ensureCursorVisible();
    return true;
}

void NoteText::mousePressEvent(QMouseEvent *e)
{
    // Qt takes a press this soon after a double click, this near it, for a triple click.
    const bool triple = m_sinceDoubleClick.isValid() &&
                        m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
                        (e->position() - m_doubleClickAt).manhattanLength() < QApplication::startDragDistance();
    QPlainTextEdit::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    m_sinceDoubleClick.invalidate();
    if (e->modifiers() == Qt::ShiftModifier && !triple) {
        zKeepClickedUnit();
        return;
    }
    m_clicked = QTextCursor();
    // Qt's triple click selects the block from its start to past its end: the piece of a long line.
    const QTextCursor c = textCursor();
    const QTextBlock b = document()->findBlock(c.anchor());
    const int end = b.position() + b.length() - (b.next().isValid() ? 0 : 1);
    if (!triple || c.anchor() != b.position() || c.position() != end ||
        !(zContinuesLine(b) || zContinuesLine(b.next())))
        return;
    QTextCursor line = c;
    line.setPosition(b.position());
    zToLineEdge(line, false, QTextCursor::MoveAnchor);
    zToLineEdge(line, true, QTextCursor::KeepAnchor);
    m_clicked = line;
    m_clickedLine = true;
    zSelectInPlace(line);
}

void NoteText::mouseDoubleClickEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    m_sinceDoubleClick.start();
    m_doubleClickAt = e->position();
    m_clicked = QTextCursor();
    if (!textCursor().hasSelection())
        return;
    const QTextCursor word = zWordAt(cursorForPosition(e->position().toPoint()));
    if (zSameSelection(word, textCursor()))
        return;
    m_clicked = word;
    m_clickedLine = false;
    zSelectInPlace(word);
}

void NoteText::mouseMoveEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseMoveEvent(e);
    if (e->buttons() & Qt::LeftButton)
        zKeepClickedUnit();
}

void NoteText::zKeepClickedUnit()
{
    if (!m_clicked.hasSelection())
        return;
    QTextCursor c = textCursor();
    const int from = m_clicked.selectionStart(), to = m_clicked.selectionEnd();
    if (c.selectionStart() >= from && c.selectionEnd() <= to) {
        // Qt went back to its part of the word or line.
        c = m_clicked;
    } else {
        // Qt extended from its part, to a word or block edge that may be a piece's.
        const bool forward = c.selectionEnd() > to;
        const int at = c.position();
        c.setPosition(forward ? from : to);
        c.setPosition(at, QTextCursor::KeepAnchor);
        if (m_clickedLine) {
            if (zAtPieceStart(c))
                zToLineEdge(c, forward, QTextCursor::KeepAnchor);
        } else if (zAtPieceStart(c)) {
            zGoOnBack(c, QTextCursor::KeepAnchor);
        } else {
            zGoOnForward(c, false, QTextCursor::KeepAnchor);
        }
    }
    if (!zSameSelection(c, textCursor()))
        zSelectInPlace(c);
}

void NoteText::zSelectInPlace(const QTextCursor &c)
{
    const int x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
    setTextCursor(c);
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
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
