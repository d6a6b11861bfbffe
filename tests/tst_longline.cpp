// SPDX-License-Identifier: GPL-3.0-or-later
// A note's long lines, held in pieces: they open, edit and save as one line, as a plain text area holds it.
#include "ToolFixture.h"

#include "app/frmTool.h"
#include "note/NoteFile.h"
#include "note/frmNote.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

namespace {
const QByteArray kHead =
    "[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] \"Sans\" \"10\" \"False\" \"False\"\r\n";

// A line without a space: letters a to z over and over.
QString letters(int length)
{
    QString line(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        line[i] = QChar(u'a' + i % 26);
    return line;
}

// What keeps typing quick in a long line: no block longer than a long line, and no piece left empty.
QString blockProblem(const QPlainTextEdit *text)
{
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        if (b.length() - 1 > NoteText::kLongLine)
            return QStringLiteral("block %1 holds %2 characters").arg(b.blockNumber()).arg(b.length() - 1);
        if (b.length() == 1 && (NoteText::zContinuesLine(b) || NoteText::zContinuesLine(b.next())))
            return QStringLiteral("block %1 is an empty piece").arg(b.blockNumber());
    }
    return {};
}

// What the note's text area shows: its pieces joined into their lines.
QString shownText(const NoteText *text)
{
    QString shown;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        if (b != text->document()->begin() && !NoteText::zContinuesLine(b))
            shown += u'\n';
        shown += b.text();
    }
    return shown;
}

// Where a place of the text is in the pieces; at a break between two pieces, at the start of
// the second or at the end of the first.
int shownAt(const NoteText *text, int at, bool start)
{
    int line = 0; // the text's place of the block's start
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        const int end = line + b.length() - 1;
        const bool piece = NoteText::zContinuesLine(b.next());
        if (at < end || (at == end && !(start && piece)))
            return b.position() + at - line;
        line = piece ? end : end + 1;
    }
    return -1;
}

// The place of the text that a place in the pieces is.
int textAt(const NoteText *text, int shown)
{
    const QTextBlock at = text->document()->findBlock(shown);
    int breaks = 0;
    for (QTextBlock b = text->document()->begin(); b != at; b = b.next())
        breaks += NoteText::zContinuesLine(b.next());
    return shown - breaks;
}
}

class TestLongLine : public ToolFixture {
    Q_OBJECT

private:
    frmNote *open(const QString &name, const QByteArray &bytes)
    {
        if (!TestEnv::writeFile(env->path(name), bytes))
            return nullptr;
        tool->zDoOpen(env->path(name));
        return notes().empty() ? nullptr : notes().back();
    }

private slots:
    // A line of a million letters comes back from its file and goes back into it byte for
    // byte, held in blocks short enough to lay out at every key; a line as long as the longest
    // of ordinary notes stays one block and wraps at words.
    void longLineRoundTrips_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("blocks");
        QTest::newRow("1 MB without a space") << letters(1024 * 1024) << 256;
        QTest::newRow("1 MB of words") << QString("milk bread eggs ").repeated(65536) << 256;
        QTest::newRow("ordinary: as long as a long line") << letters(NoteText::kLongLine) << 1;
        QTest::newRow("long lines either side of U+2029")
            << letters(20000) + QChar::ParagraphSeparator + letters(20000) << 10;
    }
    void longLineRoundTrips()
    {
        QFETCH(QString, line);
        QFETCH(int, blocks);
        const QByteArray bytes = kHead + line.toUtf8() + "\r\nnext line\r\n";
        frmNote *note = open("long.sav", bytes);
        QVERIFY(note);
        QCOMPARE(note->Text(), line + "\nnext line");
        QCOMPARE(note->TName->document()->blockCount(), blocks + 1);
        QCOMPARE(blockProblem(note->TName), QString());
        QCOMPARE(savedBack(note), bytes);
    }

    // Where two pieces of a long line meet there is no character: keys act on the characters on
    // either side as in one line, and the text reads back as that line.
    void longLineEditsWherePiecesMeet_data()
    {
        QTest::addColumn<int>("at"); // a place in the text area; the break between pieces is at 4096
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");      // read back afterwards
        QTest::addColumn<QString>("clipboard"); // after copy, or empty
        const QString l = letters(10000);
        const int end = NoteText::kPiece, start = NoteText::kPiece + 1; // either side of the break
        QTest::newRow("Backspace at a piece's start") << start << "Backspace" << l.left(4095) + l.mid(4096) << "";
        QTest::newRow("Delete at a piece's end") << end << "Delete" << l.left(4096) + l.mid(4097) << "";
        QTest::newRow("Left from a piece's start") << start << "Left X" << l.left(4095) + "X" + l.mid(4095) << "";
        QTest::newRow("Right from a piece's end") << end << "Right X" << l.left(4097) + "X" + l.mid(4097) << "";
        QTest::newRow("Enter at a piece's start") << start << "Enter" << l.left(4096) + "\n" + l.mid(4096) << "";
        QTest::newRow("Enter inside a piece") << start + 10 << "Enter" << l.left(4106) + "\n" + l.mid(4106) << "";
        QTest::newRow("paste of two lines inside a piece")
            << start + 10 << "paste" << l.left(4106) + "x\ny" + l.mid(4106) << "x\ny";
        QTest::newRow("Backspace at a piece's start, undone") << start << "Backspace Undo" << l << "";
        QTest::newRow("copy of two letters over the break")
            << start << "Shift+Left Shift+Left copy" << l << l.mid(4094, 2);
        QTest::newRow("copy of the whole line") << start << "all copy" << l << l;
        QTest::newRow("Shift+Backspace at a piece's start")
            << start << "Shift+Backspace" << l.left(4095) + l.mid(4096) << "";
        // A word that runs on in the next pieces is one word to the keys and clicks that go by words.
        QTest::newRow("Ctrl+Backspace at a piece's start") << start << "Ctrl+Backspace" << l.mid(4096) << "";
        QTest::newRow("Ctrl+Backspace inside a piece") << start + 10 << "Ctrl+Backspace" << l.mid(4106) << "";
        QTest::newRow("Ctrl+Backspace, undone and done again")
            << start + 10 << "Ctrl+Backspace Undo Redo" << l.mid(4106) << "";
        QTest::newRow("Ctrl+Delete at a piece's end") << end << "Ctrl+Delete" << l.left(4096) << "";
        QTest::newRow("Ctrl+Delete over two breaks") << 10 << "Ctrl+Delete" << l.left(10) << "";
        QTest::newRow("Ctrl+Right over two breaks") << 10 << "Ctrl+Right X" << l + "X"
                                                    << "";
        QTest::newRow("Ctrl+Left over two breaks") << start + NoteText::kPiece + 10 << "Ctrl+Left X"
                                                   << "X" + l << "";
        QTest::newRow("Ctrl+Right stops after the space that ends the word in the next piece")
            << start + 10 << "Space Ctrl+Home Ctrl+Right X" << l.left(4106) + " X" + l.mid(4106) << "";
        QTest::newRow("Ctrl+Shift+Left over the break") << start + 10 << "Ctrl+Shift+Left copy" << l << l.left(4106);
        QTest::newRow("Ctrl+Shift+Right from a piece's end") << end << "Ctrl+Shift+Right copy" << l << l.mid(4096);
        QTest::newRow("double click inside a piece") << start + 10 << "dclick copy" << l << l;
        QTest::newRow("double click at a piece's end") << end << "dclick copy" << l << l;
        QTest::newRow("double click stops where the word ends in the next piece")
            << start + 10 << "Space Ctrl+Home dclick copy" << l.left(4106) + " " + l.mid(4106) << l.left(4106);
        QTest::newRow("double click, the mouse moved with the button held")
            << start + 10 << "dclick-held move copy" << l << l;
        QTest::newRow("triple click") << start + 10 << "tclick copy" << l << l;
        QTest::newRow("triple click, the mouse moved with the button held")
            << start + 10 << "tclick-held move copy" << l << l;
        // The click is on the last piece's last row, the Shift+click on the word below.
        QTest::newRow("double click, then Shift+click on the next line")
            << 10002 << "Enter X Up dclick Shift+click-end copy" << l + "\nX" << l + "\nX";
        QTest::newRow("triple click, then Shift+click on the next line")
            << 10002 << "Enter X Up tclick Shift+click-end copy" << l + "\nX" << l + "\nX";
    }
    void longLineEditsWherePiecesMeet()
    {
        QFETCH(int, at);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        frmNote *note = newNote();
        note->setText(letters(10000));
        QCOMPARE(note->TName->document()->blockCount(), 3);
        QTextCursor cursor(note->TName->document());
        cursor.setPosition(at);
        note->TName->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText("x\ny");
        QWidget *area = note->TName->viewport();
        QPoint clicked;
        for (const QString &key : keys.split(' ')) {
            if (key == "X") {
                QTest::keyClicks(note->TName, "X");
            } else if (key == "paste") {
                note->mnuNoteEditPaste_Click();
            } else if (key == "all") {
                note->TName->selectAll();
            } else if (key == "copy") {
                note->mnuNoteEditCopy_Click();
            } else if (key.startsWith("dclick") || key.startsWith("tclick")) {
                // At the text cursor, where it shows: the click hits the place of the cursor.
                note->TName->ensureCursorVisible();
                clicked = note->TName->cursorRect().center();
                QTest::mouseClick(area, Qt::LeftButton, {}, clicked);
                QTest::mouseDClick(area, Qt::LeftButton, {}, clicked);
                if (key.startsWith("tclick")) {
                    QTest::mouseRelease(area, Qt::LeftButton, {}, clicked);
                    QTest::mousePress(area, Qt::LeftButton, {}, clicked);
                }
                if (!key.endsWith("-held"))
                    QTest::mouseRelease(area, Qt::LeftButton, {}, clicked);
            } else if (key == "move") { // with the button still held: a hand is never quite still
                QTest::mouseMove(area, clicked + QPoint(1, 0));
                QTest::mouseRelease(area, Qt::LeftButton, {}, clicked + QPoint(1, 0));
            } else if (key == "Shift+click-end") {
                QTextCursor last(note->TName->document());
                last.movePosition(QTextCursor::End);
                note->TName->verticalScrollBar()->setValue(note->TName->verticalScrollBar()->maximum());
                // On the last letter, nearer its end.
                const QPoint point = note->TName->cursorRect(last).center() - QPoint(2, 0);
                QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, point);
            } else {
                static const QHash<QString, QString> other{
                    {"Enter", "Return"}, {"Undo", "Ctrl+Z"}, {"Redo", "Ctrl+Shift+Z"}};
                const QKeySequence named(other.value(key, key));
                QVERIFY2(named.count() == 1 && named[0].key() != Qt::Key_unknown, qPrintable(key));
                QTest::keyClick(note->TName, named[0].key(), named[0].keyboardModifiers());
            }
        }
        QCOMPARE(note->Text(), text);
        QCOMPARE(blockProblem(note->TName), QString());
        if (!clipboard.isEmpty())
            QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    // Pasted or typed, a long line is cut as an opened one is; a piece emptied by Backspace goes.
    void longLineGrowsInPieces()
    {
        frmNote *note = newNote();
        const QString line = letters(300000);
        QGuiApplication::clipboard()->setText(line);
        note->mnuNoteEditPaste_Click();
        QCOMPARE(note->Text(), line);
        QCOMPARE(blockProblem(note->TName), QString());

        // One letter past a long line is a piece of one letter.
        note->setText(letters(NoteText::kLongLine));
        note->TName->moveCursor(QTextCursor::End);
        QTest::keyClicks(note->TName, "+");
        QCOMPARE(note->TName->document()->blockCount(), 3);
        QTest::keyClick(note->TName, Qt::Key_Backspace);
        QCOMPARE(note->Text(), letters(NoteText::kLongLine));
        QCOMPARE(blockProblem(note->TName), QString());
        QCOMPARE(note->TName->document()->blockCount(), 2);
    }

    // The edits that went wrong where a selection met the break between two pieces, each made
    // on the note and on a plain text area holding the same text: the note holds, shows and
    // saves what the plain text area holds. Places are the text's; a place at a break is put in
    // the note at the start of the piece after it, or at the end of the piece before.
    void editsAsInAPlainTextArea_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("atStart");
        // Keys for both; note:Key for the note alone (moves by shown rows), after which "take"
        // gives the plain text area the note's selection; Key*n: n times; menu-undo: Undo from the
        // text area's menu; ime:x: an input method's x.
        QTest::addColumn<QString>("keys");
        const QString text = "a\n" + QString(20000, u'x'); // the long line's pieces start at 2 + 4096 k
        const int piece = NoteText::kPiece;
        QTest::newRow("from a line's start into a later piece, then a letter")
            << text << 2 << 2 + piece + 100 << true << "b";
        QTest::newRow("from a line's start into a later piece, then Delete")
            << text << 2 << 2 + 2 * piece + 100 << true << "Delete";
        QTest::newRow("the same by the keys a person uses")
            << text << 0 << 0 << true << "note:Ctrl+Home note:Down note:Shift+Down*200 take b";
        QTest::newRow("from a later piece back to a line's start, then a letter")
            << text << 2 + 2 * piece + 5 << 2 << true << "b";
        QTest::newRow("from a line's start to a piece's end, then Delete: no empty piece shows")
            << text << 0 << 2 + piece << false << "Delete";
        QTest::newRow("the same, then Return at the line's start") << text << 0 << 2 + piece << true << "Delete Return";
        QTest::newRow("letters typed at a break, undone as one step")
            << text << 2 + piece << 2 + piece << false << "b c d Ctrl+Z";
        QTest::newRow("a cut over a break, undone from the menu")
            << text << 2 + piece - 50 << 2 + piece + 50 << true << "Ctrl+X menu-undo";
        QTest::newRow("an input method's letter over a break")
            << text << 2 + piece - 3 << 2 + piece + 3 << true << "ime:\u00e9";
    }
    void editsAsInAPlainTextArea()
    {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(bool, atStart);
        QFETCH(QString, keys);
        QByteArray bytes = text.toUtf8();
        bytes.replace("\n", "\r\n");
        frmNote *note = open("long.sav", kHead + bytes + "\r\n");
        QVERIFY(note);
        QPlainTextEdit plain;
        plain.setPlainText(text);
        QTextCursor c = plain.textCursor();
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        plain.setTextCursor(c);
        c = note->TName->textCursor();
        c.setPosition(shownAt(note->TName, anchor, atStart));
        c.setPosition(shownAt(note->TName, position, atStart), QTextCursor::KeepAnchor);
        note->TName->setTextCursor(c);
        for (const QString &step : keys.split(' ')) {
            const QString key = step.section('*', 0, 0).section(':', -1);
            for (int n = step.contains('*') ? step.section('*', 1).toInt() : 1; n > 0; --n) {
                if (step == "take") {
                    const QTextCursor shown = note->TName->textCursor();
                    QTextCursor taken(plain.document());
                    taken.setPosition(textAt(note->TName, shown.anchor()));
                    taken.setPosition(textAt(note->TName, shown.position()), QTextCursor::KeepAnchor);
                    plain.setTextCursor(taken);
                } else if (step.startsWith("ime:")) {
                    QInputMethodEvent typed;
                    typed.setCommitString(key);
                    QApplication::sendEvent(note->TName, &typed);
                    QApplication::sendEvent(&plain, &typed);
                } else if (step == "menu-undo") {
                    QTimer::singleShot(0, this, [] {
                        if (QWidget *menu = QApplication::activePopupWidget()) {
                            if (auto *undo = menu->findChild<QAction *>("edit-undo"))
                                undo->trigger();
                            menu->close();
                        }
                    });
                    const QPoint at = note->TName->viewport()->rect().center();
                    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, note->TName->viewport()->mapToGlobal(at));
                    QApplication::sendEvent(note->TName->viewport(), &menu);
                    QTest::keyClick(&plain, Qt::Key_Z, Qt::ControlModifier);
                } else {
                    const QKeySequence named(key);
                    QVERIFY2(named.count() == 1 && named[0].key() != Qt::Key_unknown, qPrintable(key));
                    QTest::keyClick(note->TName, named[0].key(), named[0].keyboardModifiers());
                    if (!step.startsWith("note:"))
                        QTest::keyClick(&plain, named[0].key(), named[0].keyboardModifiers());
                }
            }
        }
        QCOMPARE(note->Text(), plain.toPlainText());
        QCOMPARE(shownText(note->TName), plain.toPlainText());
        QCOMPARE(blockProblem(note->TName), QString());
        // The file holds what the note file writer makes of the plain text area's text.
        note::NoteContent content = note->zContent();
        content.text = plain.toPlainText();
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("long.sav")), note::zEncodeNote(content));
    }
};

QTEST_MAIN(TestLongLine)
#include "tst_longline.moc"
