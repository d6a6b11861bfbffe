// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one sequence of keys, jumps and clicks on a note's text area and on a plain QPlainTextEdit
// that start from the same text, on the offscreen platform, and stops at the first difference:
// the text, what the pieces show, the selection, the clipboard; at the end the note file's bytes.
// The note's text area cuts its lines into pieces of a few characters here, so that a short
// input meets many breaks between pieces.
//
// Input: two bytes for the lengths of a piece (2 to 9) and of a long line (up to 7 more); the
// text, a character a byte from kChars, up to a 0xff byte; then the steps, a byte each (a key of
// kKeys, or one of Other), some with a byte after them. U+2029 stays U+2029 in the note and is a line end in the plain
// text area: the texts are compared with it read as "\n".
#include "FuzzInput.h"

#include "note/NoteFile.h"
#include "note/NoteText.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString kChars[] = {
    QStringLiteral("a"),          QStringLiteral("b"),      QStringLiteral(" "),          QStringLiteral("\n"),
    QStringLiteral("x"),          QStringLiteral("."),      QStringLiteral("\u00e9"),     QStringLiteral("\u0301"),
    QStringLiteral("\U0001F600"), QStringLiteral("\u05d0"), QStringLiteral("\u00a0"),     QStringLiteral("\t"),
    QStringLiteral("\r\n"),       QStringLiteral("\u2029"), QStringLiteral("\u2028"),     QStringLiteral("-"),
    QStringLiteral("\u200d"),     QStringLiteral("c"),      QStringLiteral("\U0001F1E6"), QStringLiteral("\u4e2d")};
constexpr int kCharCount = int(std::size(kChars));

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The keys of the steps below kFirstOther, in order.
const Key kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Return, Qt::ShiftModifier},
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::ShiftModifier},
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ControlModifier},
    {Qt::Key_Left, Qt::ControlModifier},
    {Qt::Key_Right, Qt::ControlModifier},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ControlModifier},
    {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_K, Qt::ControlModifier}, // deletes to the line's end in X11's key scheme, not offscreen's
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::NoModifier},
};
constexpr int kFirstOther = int(std::size(kKeys));
enum Other { Type = kFirstOther, Jump, ShiftJump, Clip, Insert, Commit, Rows, Click, kStepCount };
// The keys that move by shown rows: the note's text area alone has rows to move by.
const Key kRowKeys[] = {{Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},
                        {Qt::Key_End, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
                        {Qt::Key_Down, Qt::ShiftModifier},  {Qt::Key_Up, Qt::ShiftModifier},
                        {Qt::Key_End, Qt::ShiftModifier},   {Qt::Key_Home, Qt::ShiftModifier},
                        {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_PageUp, Qt::ShiftModifier}};

struct Areas {
    NoteText note;
    QPlainTextEdit plain;
    QString noteClip, plainClip;
};

Areas &zAreas()
{
    static Areas *areas = [] {
        static int argc = 1;
        static char name[] = "fuzz_longline";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        // A third click counts until the events are next handled, here at each input's end.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        auto *a = new Areas;
        a->note.resize(160, 120); // rows of a few characters, for Up, Down and the clicks
        a->note.show();
        return a;
    }();
    return *areas;
}

int g_step = -1; // the step the input is at, and what it is
int g_kind = -1;

[[noreturn]] void zFail(const char *what, const QString &note, const QString &plain)
{
    std::fprintf(stderr, "fuzz_longline: after step %d (kind %d), %s differs\n  note:  %s\n  plain: %s\n", g_step,
                 g_kind, what, qPrintable(QString(note).replace(u'\n', u'|')),
                 qPrintable(QString(plain).replace(u'\n', u'|')));
    std::abort();
}

QString zPlainText(const QPlainTextEdit &plain)
{
    return plain.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// A position of the plain text in the pieces: at a break between two pieces, the end of the
// first or the start of the second.
int zShown(const NoteText &note, int at, bool after)
{
    int start = 0;
    for (QTextBlock b = note.document()->begin(); b.isValid(); b = b.next()) {
        const int end = start + b.length() - 1;
        const bool piece = NoteText::zContinuesLine(b.next());
        if (at < end || (at == end && !(after && piece)))
            return b.position() + at - start;
        start = piece ? end : end + 1;
    }
    return note.document()->characterCount() - 1;
}

int zPlain(const NoteText &note, int shown)
{
    int before = 0;
    const QTextBlock at = note.document()->findBlock(shown);
    for (QTextBlock b = note.document()->begin(); b.isValid() && b != at;) {
        b = b.next();
        before += NoteText::zContinuesLine(b);
    }
    return shown - before;
}

// Where the plain text breaks between pieces; or where its lines start and end.
std::vector<int> zPlaces(const NoteText &note, const QString &plain, bool breaks)
{
    std::vector<int> places;
    if (breaks) {
        for (QTextBlock b = note.document()->begin(); b.isValid(); b = b.next())
            if (NoteText::zContinuesLine(b))
                places.push_back(zPlain(note, b.position()));
        return places;
    }
    for (int k = 0; k <= plain.size(); ++k)
        if (k == 0 || k == plain.size() || plain[k] == u'\n' || plain[k - 1] == u'\n')
            places.push_back(k);
    return places;
}

void zKey(QWidget &area, Key key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, text);
    QApplication::sendEvent(&area, &press);
}

void zMouse(QWidget *viewport, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
}

// The note's selection, in the plain text.
QTextCursor zNoteSelection(Areas &a)
{
    QTextCursor c(a.plain.document());
    c.setPosition(zPlain(a.note, a.note.textCursor().anchor()));
    c.setPosition(zPlain(a.note, a.note.textCursor().position()), QTextCursor::KeepAnchor);
    return c;
}

// A piece may be longer than a long line where it is one character (a letter and many marks).
bool zOneCharacter(const QString &text)
{
    QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, text);
    return chars.toNextBoundary() == text.size();
}

void zCompare(Areas &a, int longLine)
{
    const QString plain = zPlainText(a.plain);
    const QString note = a.note.zText().replace(QChar::ParagraphSeparator, u'\n');
    if (note != plain)
        zFail("the text", note, plain);
    QString shown;
    for (QTextBlock b = a.note.document()->begin(); b.isValid(); b = b.next()) {
        if (b != a.note.document()->begin() && !NoteText::zContinuesLine(b))
            shown += u'\n';
        shown += b.text();
        const bool piece = NoteText::zContinuesLine(b) || NoteText::zContinuesLine(b.next());
        if ((piece && b.length() == 1) || NoteText::zContinuesLine(a.note.document()->begin()))
            zFail("the pieces (one empty)", shown, plain);
        if (b.length() - 1 > longLine && !zOneCharacter(b.text()))
            zFail("the pieces (one too long)", shown, plain);
    }
    if (shown != plain)
        zFail("what the pieces show", shown, plain);
    const QTextCursor noteCursor = zNoteSelection(a), plainCursor = a.plain.textCursor();
    if (noteCursor.anchor() != plainCursor.anchor() || noteCursor.position() != plainCursor.position())
        zFail("the selection", QStringLiteral("%1-%2").arg(noteCursor.anchor()).arg(noteCursor.position()),
              QStringLiteral("%1-%2").arg(plainCursor.anchor()).arg(plainCursor.position()));
    if (a.noteClip != a.plainClip)
        zFail("the clipboard", a.noteClip, a.plainClip);
}

QByteArray zSaved(const QString &text)
{
    note::NoteContent content;
    content.title = QStringLiteral("Long");
    content.fontName = QStringLiteral("Sans");
    content.text = text;
    return note::zEncodeNote(content);
}

// Runs a step on both, each with its own clipboard.
template <typename OnNote, typename OnPlain> void zStep(Areas &a, OnNote onNote, OnPlain onPlain)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(a.noteClip);
    onNote();
    a.noteClip = clipboard->text();
    clipboard->setText(a.plainClip);
    onPlain();
    a.plainClip = clipboard->text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 600)
        return 0;
    const QByteArray bytes = zFuzzBytes(data, size);
    Areas &a = zAreas();
    const int piece = 2 + uint8_t(bytes[0]) % 8, longLine = piece + uint8_t(bytes[1]) % 8;
    qsizetype i = 2;
    QString text;
    bool separator = false;
    for (; i < bytes.size() && uint8_t(bytes[i]) != 0xff; ++i) {
        text += kChars[uint8_t(bytes[i]) % kCharCount];
        separator = separator || text.endsWith(QChar::ParagraphSeparator);
    }
    ++i;
    a.note.zSetPieceLengths(longLine, piece);
    a.note.zSetText(text);
    a.plain.setPlainText(text);
    a.noteClip = a.plainClip = QStringLiteral("p\nq");
    g_step = g_kind = -1;
    zCompare(a, longLine);
    const auto next = [&] { return i < bytes.size() ? uint8_t(bytes[i++]) : uint8_t(0); };
    while (i < bytes.size()) {
        const int step = next() % kStepCount;
        ++g_step;
        g_kind = step;
        if (step < kFirstOther) {
            zStep(
                a, [&] { zKey(a.note, kKeys[step]); }, [&] { zKey(a.plain, kKeys[step]); });
        } else if (step == Type) {
            const QString typed = kChars[next() % kCharCount];
            const Key key{typed == u"\t" ? Qt::Key_Tab : Qt::Key_A, Qt::NoModifier};
            zStep(
                a, [&] { zKey(a.note, key, typed); }, [&] { zKey(a.plain, key, typed); });
        } else if (step == Jump || step == ShiftJump) {
            // Anywhere, at a break between pieces on either side of it, or at a line's start or end.
            const int how = next(), kind = how % 4, n = how / 4;
            const QString plain = zPlainText(a.plain);
            const std::vector<int> places = zPlaces(a.note, plain, kind != 3);
            const int at =
                kind == 0 || places.empty() ? n % (int(plain.size()) + 1) : places[size_t(n) % places.size()];
            const auto mode = step == ShiftJump ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
            QTextCursor c = a.note.textCursor();
            c.setPosition(zShown(a.note, at, kind == 2), mode);
            a.note.setTextCursor(c);
            c = a.plain.textCursor();
            c.setPosition(at, mode);
            a.plain.setTextCursor(c);
        } else if (step == Clip) {
            QString clip;
            for (int k = next() % 6; k > 0; --k)
                clip += kChars[next() % kCharCount];
            separator = separator || clip.contains(QChar::ParagraphSeparator);
            a.noteClip = a.plainClip = clip;
        } else if (step == Insert) {
            // The menu's paste and cut: as a paste does, and an empty one takes the selection away.
            const QString inserted = a.noteClip;
            zStep(
                a, [&] { a.note.zInsertText(inserted); },
                [&] {
                    if (inserted.isEmpty()) {
                        a.plain.textCursor().removeSelectedText();
                    } else {
                        QGuiApplication::clipboard()->setText(inserted);
                        a.plain.paste();
                    }
                });
        } else if (step == Commit) {
            QInputMethodEvent commit;
            commit.setCommitString(kChars[next() % kCharCount]);
            zStep(
                a, [&] { QApplication::sendEvent(&a.note, &commit); },
                [&] { QApplication::sendEvent(&a.plain, &commit); });
        } else if (step == Rows) {
            // Moves only the note knows how to make; the plain text area takes where it lands.
            zKey(a.note, kRowKeys[next() % std::size(kRowKeys)]);
            a.plain.setTextCursor(zNoteSelection(a));
        } else if (step == Click) {
            // A double click (and a third) at a place of the text shown in the middle of the text
            // area, where a click does not scroll it: the word (or line) a plain text area's own
            // cursor selects at the place the double click hit.
            const int how = next();
            QCoreApplication::processEvents(); // the last click's time for a third one is over
            QTextCursor c = a.note.textCursor();
            c.setPosition(zShown(a.note, how / 2 % (int(zPlainText(a.plain).size()) + 1), false));
            a.note.setTextCursor(c);
            a.note.centerCursor();
            QWidget *viewport = a.note.viewport();
            const QPoint at = a.note.cursorRect().center();
            const QTextCursor hitCursor = a.note.cursorForPosition(at);
            const int hit = zPlain(a.note, hitCursor.position());
            const QPoint hitAt = a.note.cursorRect(hitCursor).center();
            zMouse(viewport, QEvent::MouseButtonPress, at);
            zMouse(viewport, QEvent::MouseButtonRelease, at);
            zMouse(viewport, QEvent::MouseButtonPress, at);
            zMouse(viewport, QEvent::MouseButtonDblClick, at);
            zMouse(viewport, QEvent::MouseButtonRelease, at);
            QTextCursor word(a.plain.document());
            word.setPosition(hit);
            word.select(QTextCursor::WordUnderCursor);
            // Qt takes a third click by its place in the laid-out text: it is made where the
            // double click left the text where it was.
            if (how % 2 && a.note.cursorRect(hitCursor).center() == hitAt) {
                zMouse(viewport, QEvent::MouseButtonPress, at);
                zMouse(viewport, QEvent::MouseButtonRelease, at);
                word.movePosition(QTextCursor::StartOfBlock);
                word.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                word.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            }
            a.plain.setTextCursor(word);
        }
        zCompare(a, longLine);
    }
    QCoreApplication::processEvents();
    zCompare(a, longLine);
    const QString plain = zPlainText(a.plain);
    const QString note = a.note.zText();
    if (separator ? zSaved(QString(note).replace(QChar::ParagraphSeparator, u'\n')) != zSaved(plain)
                  : zSaved(note) != zSaved(plain))
        zFail("the saved bytes", note, plain);
    return 0;
}
