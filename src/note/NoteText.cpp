// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// A block of the shown text that goes on with the line of the block before it.
constexpr int kContinues = QTextFormat::UserProperty + 1;
// A block of the held text whose line break before it was U+2029 in the text given: Qt takes
// that character for a line break of its own, and the note file must get it back.
constexpr int kAfterSeparator = QTextFormat::UserProperty + 2;

QTextBlockFormat zWith(QTextBlockFormat format, int property, bool on)
{
    if (on)
        format.setProperty(property, true);
    else
        format.clearProperty(property);
    return format;
}

// Marks the blocks of a document made from a text whose line break before them was U+2029 there:
// Qt broke the text at CR LF, LF, CR, U+2029 and the frame marks alike.
void zMarkSeparators(QTextDocument *doc, QStringView text)
{
    QTextCursor c(doc);
    QTextBlock b = doc->begin();
    for (qsizetype i = 0; i < text.size() && b.isValid(); ++i) {
        const QChar ch = text[i];
        if (ch != u'\n' && ch != u'\r' && ch != QChar::ParagraphSeparator && ch != QChar(0xfdd0) && ch != QChar(0xfdd1))
            continue;
        if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        b = b.next();
        if (ch == QChar::ParagraphSeparator) {
            c.setPosition(b.position());
            c.setBlockFormat(zWith(b.blockFormat(), kAfterSeparator, true));
        }
    }
}

// Where the pieces of a text longer than a long line end, the last one's end left out: at the
// last place in a piece's second half where the line may wrap, so that words stay whole, or else
// after the last whole character that fits.
std::vector<int> zCuts(const QString &text, int longLine, int piece)
{
    std::vector<int> cuts;
    if (text.size() <= longLine)
        return cuts;
    QTextBoundaryFinder wraps(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; text.size() - at > piece;) {
        wraps.setPosition(at + piece + 1);
        qsizetype cut = wraps.toPreviousBoundary();
        chars.setPosition(cut);
        if (cut <= at + piece / 2 || !chars.isAtBoundary()) {
            chars.setPosition(at + piece + 1);
            cut = chars.toPreviousBoundary();
            if (cut <= at) { // one character longer than a piece
                chars.setPosition(at);
                cut = chars.toNextBoundary();
            }
        }
        if (cut <= at || cut >= text.size())
            break;
        cuts.push_back(int(cut));
        at = cut;
    }
    return cuts;
}

// Whether the break between two pieces lies inside a character (a letter and its marks, a pair
// of surrogates, an emoji sequence).
bool zBreaksCharacter(const QTextBlock &before, const QTextBlock &after)
{
    const QString left = before.text().right(16);
    QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, left + after.text().left(16));
    chars.setPosition(left.size());
    return !chars.isAtBoundary();
}

// The text of a document, the blocks that go on with a line joined to it.
QString zJoined(const QTextDocument *doc)
{
    QString text;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin() && !NoteText::zContinuesLine(b))
            text += u'\n';
        text += b.text();
    }
    return text;
}

// The keys that move by the rows the text is shown in, which only the shown text knows.
bool zMovesByRows(const QKeyEvent *e)
{
    using K = QKeySequence;
    const K::StandardKey keys[] = {K::MoveToNextLine,     K::MoveToPreviousLine, K::SelectNextLine,
                                   K::SelectPreviousLine, K::MoveToStartOfLine,  K::MoveToEndOfLine,
                                   K::SelectStartOfLine,  K::SelectEndOfLine,    K::MoveToNextPage,
                                   K::MoveToPreviousPage, K::SelectNextPage,     K::SelectPreviousPage};
    return std::any_of(std::begin(keys), std::end(keys), [e](K::StandardKey key) { return e->matches(key); });
}

// The layout of the held text: none. Nobody sees it, and laying out a line of a million
// characters is what takes the time.
class NoLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

// The note's text, held as a plain text area holds it and edited by that text area's own keys.
class HeldText : public QPlainTextEdit {
public:
    explicit HeldText(QWidget *parent) : QPlainTextEdit(parent)
    {
        auto *doc = new QTextDocument(this);
        doc->setDocumentLayout(new NoLayout(doc));
        setDocument(doc);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void zKey(QKeyEvent *e) { keyPressEvent(e); }
    void zInputMethod(QInputMethodEvent *e) { inputMethodEvent(e); }
    QMimeData *zMimeData() const { return createMimeDataFromSelection(); }
    void zPaste(const QMimeData *source) { insertFromMimeData(source); }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Return carries a line's format to the new line, and in an empty line sets the format
        // anew and makes no new line where that changed it: in a line after U+2029 it acts as
        // in one after a line end, with the same steps for Undo, and the mark stays.
        QTextCursor c = textCursor();
        const QTextBlockFormat format = c.blockFormat();
        if (!e->matches(QKeySequence::InsertParagraphSeparator) || !format.hasProperty(kAfterSeparator)) {
            QPlainTextEdit::keyPressEvent(e);
            return;
        }
        if (c.block().text().isEmpty()) {
            c.setBlockFormat(format);
            c.setCharFormat(QTextCharFormat());
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        } else {
            c.insertBlock(zWith(format, kAfterSeparator, false), c.charFormat());
        }
        setTextCursor(c);
        ensureCursorVisible();
        e->accept();
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        const QString text = source && source->hasText() ? source->text() : QString();
        if (!text.contains(QChar::ParagraphSeparator)) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        // Qt makes every U+2029 a line end: the lines after one are marked, so that it is kept,
        // and pasted as Qt pastes, so that Undo takes them back as it takes a paste back.
        QTextDocument pasted;
        pasted.setPlainText(text);
        zMarkSeparators(&pasted, text);
        QTextCursor c(&pasted);
        c.select(QTextCursor::Document);
        QTextCursor at = textCursor();
        at.insertFragment(QTextDocumentFragment(c));
        setTextCursor(at);
        ensureCursorVisible();
    }
};

HeldText *zHeld(QPlainTextEdit *held) { return static_cast<HeldText *>(held); }

} // namespace

NoteText::NoteText(QWidget *parent) : QPlainTextEdit(parent), m_held(new HeldText(this))
{
    setUndoRedoEnabled(false); // Undo and Redo are the held text's
    connect(m_held->document(), &QTextDocument::contentsChange, this, &NoteText::zShowChange);
    // Only the held text changes the shown one. Where something else did (a drag to another
    // program taking the text away), the held text shows again once the change is over.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (m_showing || m_resyncDue)
            return;
        m_resyncDue = true;
        QTimer::singleShot(0, this, [this] {
            m_resyncDue = false;
            if (zJoined(document()) != zJoined(m_held->document()))
                zShowAll();
        });
    });
}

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

QString NoteText::zText() const
{
    const QTextDocument *doc = m_held->document();
    QString text;
    text.reserve(doc->characterCount());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin())
            text += b.blockFormat().hasProperty(kAfterSeparator) ? QChar::ParagraphSeparator : QChar(u'\n');
        text += b.text();
    }
    return text;
}

void NoteText::zSetText(const QString &strText)
{
    QTextDocument *doc = m_held->document();
    {
        const QScopedValueRollback<bool> showing(m_showing, true);
        m_held->setPlainText(strText);
        if (strText.contains(QChar::ParagraphSeparator)) {
            // The marks are the text as it was given, not a change to undo.
            doc->setUndoRedoEnabled(false);
            zMarkSeparators(doc, strText);
            doc->setUndoRedoEnabled(true);
        }
    }
    m_unit = Unit::None;
    zShowAll();
}

QString NoteText::zSelectedText() const
{
    zTakeShownSelection();
    return QTextDocumentFragment(m_held->textCursor()).toPlainText();
}

void NoteText::zInsertText(const QString &strText)
{
    zTakeShownSelection();
    if (strText.isEmpty()) {
        QTextCursor c = m_held->textCursor();
        c.removeSelectedText();
        m_held->setTextCursor(c);
    } else {
        QMimeData data;
        data.setText(strText);
        zHeld(m_held)->zPaste(&data);
    }
    zShowHeldSelection();
}

std::pair<int, int> NoteText::zSelection() const
{
    zTakeShownSelection();
    return {m_held->textCursor().anchor(), m_held->textCursor().position()};
}

void NoteText::zSelect(int from, int to)
{
    // The held text's places are those of zText(): each line break is one character in both.
    QTextCursor c(m_held->document());
    const int last = m_held->document()->characterCount() - 1;
    c.setPosition(qBound(0, from, last));
    c.setPosition(qBound(0, to, last), QTextCursor::KeepAnchor);
    m_held->setTextCursor(c);
    m_unit = Unit::None;
    zShowHeldSelection();
    ensureCursorVisible();
}

int NoteText::zShownAt(int held) const
{
    const QTextDocument *doc = document();
    const int borders = doc->blockCount() - m_heldLines;
    if (borders <= 0)
        return qMin(held, doc->characterCount() - 1);
    int left = borders;
    int start = 0; // the held position of the start of b
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int end = start + b.length() - 1;
        if (held <= end)
            return b.position() + held - start;
        if (!zContinuesLine(b.next())) {
            start = end + 1;
        } else if (--left > 0) {
            start = end;
        } else { // past the last break between pieces
            return qMin(held + borders, doc->characterCount() - 1);
        }
    }
    return doc->characterCount() - 1;
}

int NoteText::zHeldAt(int shown) const
{
    const QTextDocument *doc = document();
    const int borders = doc->blockCount() - m_heldLines;
    const QTextBlock at = doc->findBlock(shown);
    int before = 0; // breaks between pieces before the position
    for (QTextBlock b = doc->begin(); b != at && before < borders;) {
        b = b.next();
        before += zContinuesLine(b);
    }
    return shown - before;
}

void NoteText::zTakeShownSelection() const
{
    const QTextCursor shown = textCursor();
    if (shown.anchor() == m_shownAnchor && shown.position() == m_shownPosition)
        return;
    QTextCursor held(m_held->document());
    held.setPosition(zHeldAt(shown.anchor()));
    held.setPosition(zHeldAt(shown.position()), QTextCursor::KeepAnchor);
    m_held->setTextCursor(held);
    m_shownAnchor = shown.anchor();
    m_shownPosition = shown.position();
}

QTextCursor NoteText::zShownSelection(const QTextCursor &held) const
{
    QTextCursor shown(document());
    shown.setPosition(zShownAt(held.anchor()));
    shown.setPosition(zShownAt(held.position()), QTextCursor::KeepAnchor);
    return shown;
}

void NoteText::zShowHeldSelection()
{
    setTextCursor(zShownSelection(m_held->textCursor()));
    m_shownAnchor = textCursor().anchor();
    m_shownPosition = textCursor().position();
    setOverwriteMode(m_held->overwriteMode());
}

void NoteText::zSelectInPlace(const QTextCursor &held)
{
    const QTextCursor c = zShownSelection(held);
    if (c.anchor() == textCursor().anchor() && c.position() == textCursor().position())
        return;
    // setTextCursor brings the cursor into view: the rows go back to where they were, the text
    // at the top where it was. The rows above are counted anew as more of the text is laid out.
    const QTextCursor top = cursorForPosition(QPoint(0, 0));
    const int x = horizontalScrollBar()->value();
    const auto row = [&] {
        const QTextLine line = top.block().layout()->lineForTextPosition(top.positionInBlock());
        return top.block().firstLineNumber() + qMax(0, line.lineNumber());
    };
    const int shift = verticalScrollBar()->value() - row();
    const int y = cursorRect(top).top();
    setTextCursor(c);
    horizontalScrollBar()->setValue(x);
    QScrollBar *rows = verticalScrollBar();
    rows->setValue(row() + shift);
    for (int dy = cursorRect(top).top() - y, k = 0; dy != 0 && k < 50; ++k) { // rows of other heights
        const int step = dy > 0 ? 1 : -1;
        rows->setValue(rows->value() + step);
        const int now = cursorRect(top).top() - y;
        if (qAbs(now) >= qAbs(dy)) {
            rows->setValue(rows->value() - step);
            break;
        }
        dy = now;
    }
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

void NoteText::zShowAll()
{
    zShowChange(0, INT_MAX / 2, m_held->document()->characterCount());
    zShowHeldSelection();
}

void NoteText::zShowChange(int from, int removed, int added)
{
    if (m_showing)
        return;
    const QScopedValueRollback<bool> showing(m_showing, true);
    ++m_changes;
    const QTextDocument *held = m_held->document();
    QTextCursor h(m_held->document());
    h.setPosition(from);
    h.setPosition(qMin(from + added, held->characterCount() - 1), QTextCursor::KeepAnchor);
    const QStringList lines = h.selectedText().split(QChar::ParagraphSeparator);
    QTextCursor c(document());
    c.beginEditBlock();
    c.setPosition(zShownAt(from));
    // A removal from a block's start over its end leaves the format of the block it ends in.
    const bool continues = zContinuesLine(c.block());
    c.setPosition(zShownAt(from + removed), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    if (zContinuesLine(c.block()) != continues)
        c.setBlockFormat(zWith(c.blockFormat(), kContinues, continues));
    const int start = c.position();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            c.insertBlock(zWith(c.blockFormat(), kContinues, false));
        c.insertText(lines[i]);
    }
    m_heldLines = held->blockCount();
    zRecut(start, c.position());
    c.endEditBlock();
}

void NoteText::zRecut(int from, int to)
{
    QTextDocument *doc = document();
    const auto inOneLine = [](const QTextBlock &b) { return zContinuesLine(b) || zContinuesLine(b.next()); };
    // Line by line from the last, so that the places before stay where they are.
    for (QTextBlock b = doc->findBlock(to);;) {
        QTextBlock first = b;
        while (zContinuesLine(first))
            first = first.previous();
        const int lineStart = first.position();
        // The pieces the change is in, and one either side to take a piece it left small.
        QTextBlock runFirst = doc->findBlock(qMax(from, lineStart));
        if (zContinuesLine(runFirst))
            runFirst = runFirst.previous();
        QTextBlock runLast = b;
        if (zContinuesLine(runLast.next()))
            runLast = runLast.next();
        bool fine = true;
        for (QTextBlock p = runFirst; p.isValid(); p = p.next()) {
            fine = fine && p.length() - 1 <= m_longLine && (p.length() > 1 || !inOneLine(p));
            if (p != runFirst && zContinuesLine(p))
                fine = fine && p.previous().length() + p.length() - 2 > m_piece && !zBreaksCharacter(p.previous(), p);
            if (p == runLast)
                break;
        }
        if (!fine) {
            const QTextBlockFormat format = runFirst.blockFormat();
            QTextCursor c(doc);
            c.setPosition(runFirst.position());
            c.setPosition(runLast.position() + runLast.length() - 1, QTextCursor::KeepAnchor);
            const QString text = c.selectedText().remove(QChar::ParagraphSeparator); // the breaks between pieces
            c.removeSelectedText();
            c.setBlockFormat(format);
            int at = 0;
            for (const int cut : zCuts(text, m_longLine, m_piece)) {
                c.insertText(text.mid(at, cut - at));
                c.insertBlock(zWith(format, kContinues, true));
                at = cut;
            }
            c.insertText(text.mid(at));
        }
        if (lineStart <= from || lineStart == 0)
            return;
        b = doc->findBlock(lineStart - 1);
    }
}

void NoteText::keyPressEvent(QKeyEvent *e)
{
    if (isReadOnly() || zMovesByRows(e)) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    zTakeShownSelection();
    const int changes = m_changes;
    zHeld(m_held)->zKey(e);
    // As Qt does after a key it takes: the cursor shows, where a key it leaves moves nothing.
    if (e->isAccepted() || changes != m_changes)
        zShowHeldSelection();
}

void NoteText::inputMethodEvent(QInputMethodEvent *e)
{
    zTakeShownSelection();
    zHeld(m_held)->zInputMethod(e);
    zShowHeldSelection();
    // What is being composed shows here as Qt shows it, where no selection could be taken away.
    QList<QInputMethodEvent::Attribute> composing;
    for (const QInputMethodEvent::Attribute &a : e->attributes())
        if (a.type != QInputMethodEvent::Selection)
            composing << a;
    QInputMethodEvent shown(e->preeditString(), composing);
    const QScopedValueRollback<bool> showing(m_showing, true);
    if (!textCursor().hasSelection())
        QPlainTextEdit::inputMethodEvent(&shown);
}

QVariant NoteText::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method's places in the text are the held text's, in which its events act.
    constexpr Qt::InputMethodQueries kPlaces = Qt::ImSurroundingText | Qt::ImCursorPosition | Qt::ImAnchorPosition |
                                               Qt::ImAbsolutePosition | Qt::ImCurrentSelection |
                                               Qt::ImTextBeforeCursor | Qt::ImTextAfterCursor;
    if (!(kPlaces & query))
        return QPlainTextEdit::inputMethodQuery(query);
    zTakeShownSelection();
    return m_held->inputMethodQuery(query);
}

void NoteText::mousePressEvent(QMouseEvent *e)
{
    const QTextCursor before = textCursor();
    QPlainTextEdit::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (e->modifiers() == Qt::ShiftModifier) {
        zKeepClickedUnit();
        return;
    }
    // A third click: Qt selects the block the clicked word ends in, a piece of a long line. A
    // plain text area selects the line, the same way.
    const QTextCursor c = textCursor();
    const QTextBlock b = document()->findBlock(before.position());
    const int end = b.position() + b.length() - (b.next().isValid() ? 0 : 1);
    const bool third = c.anchor() == b.position() && c.position() == end &&
                       (c.anchor() != before.anchor() || c.position() != before.position());
    if (m_unit != Unit::Word || !third) {
        m_unit = Unit::None;
        return;
    }
    m_clicked.movePosition(QTextCursor::StartOfBlock);
    m_clicked.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_clicked.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    m_unit = Unit::Line;
    zSelectInPlace(m_clicked);
}

void NoteText::mouseDoubleClickEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    m_unit = Unit::None;
    // Where the click hit text, the word there as Qt selects it in one line.
    const QTextCursor hit = cursorForPosition(e->position().toPoint());
    if (e->button() != Qt::LeftButton || hit.block().length() == 1)
        return;
    m_clicked = QTextCursor(m_held->document());
    m_clicked.setPosition(zHeldAt(hit.position()));
    m_clicked.select(QTextCursor::WordUnderCursor);
    m_unit = Unit::Word;
    zSelectInPlace(m_clicked);
}

void NoteText::mouseMoveEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseMoveEvent(e);
    if (e->buttons() & Qt::LeftButton)
        zKeepClickedUnit();
}

void NoteText::zKeepClickedUnit()
{
    if (m_unit == Unit::None || !m_clicked.hasSelection())
        return;
    const QTextCursor shown = textCursor();
    const int from = m_clicked.selectionStart(), to = m_clicked.selectionEnd();
    QTextCursor c = m_clicked;
    if (zHeldAt(shown.selectionStart()) < from || zHeldAt(shown.selectionEnd()) > to) {
        // Qt went on from its part of the word or line to a word's or block's edge, which may
        // be where a piece ends: the held text's edge instead.
        const bool forward = zHeldAt(shown.selectionEnd()) > to;
        QTextCursor edge(m_held->document());
        edge.setPosition(zHeldAt(shown.position()));
        const bool atBreak = (shown.atBlockStart() && zContinuesLine(shown.block())) ||
                             (shown.atBlockEnd() && zContinuesLine(shown.block().next()));
        if (m_unit == Unit::Line && !forward) {
            edge.movePosition(QTextCursor::StartOfBlock);
        } else if (m_unit == Unit::Line && !edge.atBlockStart()) {
            edge.movePosition(QTextCursor::EndOfBlock);
            edge.movePosition(QTextCursor::NextCharacter);
        } else if (m_unit == Unit::Word && atBreak) {
            edge.movePosition(forward ? QTextCursor::EndOfWord : QTextCursor::StartOfWord);
        }
        c.setPosition(forward ? from : to);
        c.setPosition(edge.position(), QTextCursor::KeepAnchor);
    }
    zSelectInPlace(c);
}

void NoteText::contextMenuEvent(QContextMenuEvent *e)
{
    // The held text's menu: its Undo, Redo, Cut, Paste and Delete act on the text.
    zTakeShownSelection();
    const std::unique_ptr<QMenu> menu(m_held->createStandardContextMenu());
    menu->setParent(this, menu->windowFlags());
    menu->exec(e->globalPos());
    zShowHeldSelection();
}

void NoteText::dropEvent(QDropEvent *e)
{
    // Ends the scrolling that dragging over the text began, and the mark of where it would go.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    if (isReadOnly() || !canInsertFromMimeData(e->mimeData())) {
        e->ignore();
        return;
    }
    // As Qt drops into a plain text area: a move within this one takes the selection away first.
    zTakeShownSelection();
    QTextCursor at(m_held->document());
    at.setPosition(zHeldAt(cursorForPosition(e->position().toPoint()).position()));
    at.beginEditBlock();
    if (e->dropAction() == Qt::MoveAction && e->source() == viewport())
        m_held->textCursor().removeSelectedText();
    m_held->setTextCursor(at);
    zHeld(m_held)->zPaste(e->mimeData());
    at.endEditBlock();
    e->acceptProposedAction();
    zShowHeldSelection();
}

QMimeData *NoteText::createMimeDataFromSelection() const
{
    zTakeShownSelection();
    return zHeld(m_held)->zMimeData();
}

void NoteText::insertFromMimeData(const QMimeData *source)
{
    zTakeShownSelection();
    zHeld(m_held)->zPaste(source);
    zShowHeldSelection();
}
