// SPDX-License-Identifier: GPL-3.0-or-later
// The note window: numbers and places, tag, clipboard, menus, toolbar and keys, title and date marker.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "common/WordList.h"
#include "common/modCommon.h"
#include "note/DateEntry.h"
#include "note/frmNote.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace modCommon;
using namespace Qt::StringLiterals;

// The entries on a note's toolbar record their names in ran instead of running their commands.
void zRecordButtons(frmNote *note, QStringList &ran)
{
    // The toolbar's actions are the menu entries themselves, so what is replaced here is replaced
    // for the menus and shortcuts too. The recorder holds ran by reference, so the caller's list
    // must live as long as the note's entries can still be triggered. The connection has the note
    // as its context and ends with it.
    for (QAction *a : note->TBarNote->actions()) {
        if (a->isSeparator())
            continue;
        // Null for receiver and slot drops every connection of the signal. Without this a recorded
        // click would also run the real command, which may open a dialog or change the text.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, note, [&ran, a] { ran << a->objectName(); });
    }
}

// Qt Test runs each private slot as a test, and a slot with a _data twin once per row of that
// twin's table. The tests expect to start with no note open and the numbering at its beginning, so
// the first PicNew_Click() gives Note1. The scripted dialogs and boxes in env are given their
// answers before the command that asks runs, and afterwards list what was shown.
class TestNote : public ToolFixture {
    Q_OBJECT

private slots:
    void newNotesStepDownAndRight()
    {
        // Two notes are needed to see the step between them: the first fixes the distance from the
        // toolbar window, the second the 100 twips added to it.
        tool->PicNew_Click();
        tool->PicNew_Click();
        QCOMPARE(platform::services().windows.named("frmNote").size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            frmNote *note = noteAt(i);
            // A tag is five quoted words: the note's name, its title, the path of its file, the
            // saved mark and the date marker. A new note has only the name, and the other four
            // stay as empty quoted words so that each keeps its position.
            QCOMPARE(note->Tag(), QStringLiteral("\"Note%1\" \"\" \"\" \"\" \"\"").arg(i + 1));
            QCOMPARE(note->windowTitle(), QString::number(i + 1));
            // 1300 below and 400 right of the toolbar window for the first, 100 more for the next.
            QCOMPARE(note->frameGeometry().topLeft(),
                     QPoint(platform::zTwipsToPx(2715 + 400 + 100 * i), platform::zTwipsToPx(2205 + 1300 + 100 * i)));
            QVERIFY(note->isVisible());
        }
        // lNoteTop holds the place of the note made last, not of the next one: 1300 for the first
        // note plus one step of 100.
        QCOMPARE(tool->lNoteTop, 2205 + 1400);
        QCOMPARE(int(wNoteCount), 2);
        // 3630 x 2520 twips below the menu bar: the toolbar and the text area under it.
        const frmNote *first = noteAt(0);
        // (The text area's place in the window: the hidden bar above it takes no room.)
        const QRect text(first->TName->mapTo(first, QPoint(0, 0)), first->TName->size());
        // At 15 twips to the pixel, 3630 / 15 = 242 and 2520 / 15 = 168. The two rectangles are
        // joined before comparing, so the test fixes the area they cover together and leaves the
        // split between them to resizeRule().
        QCOMPARE(first->TBarNote->geometry() | text, QRect(0, first->menuBar()->height(), 242, 168));
    }

    void counterRestartsWhenTheLastNoteCloses()
    {
        tool->PicNew_Click();
        tool->PicNew_Click();
        // The note at index 0 is Note1. Once it has closed, Note2 moves to index 0 and the next
        // new note is found at index 1.
        QVERIFY(noteAt(0)->close());
        tool->PicNew_Click(); // one note was still open: the count goes on
        QCOMPARE(noteAt(1)->windowTitle(), QStringLiteral("3"));
        // Index 0 is closed twice on purpose: the list shrinks at once, so the first call closes
        // Note2 and the second Note3. Only when none is left does wNoteCount return to 0.
        QVERIFY(noteAt(0)->close());
        QVERIFY(noteAt(0)->close());
        QCOMPARE(int(wNoteCount), 0);
        tool->PicNew_Click();
        QCOMPARE(noteAt(0)->windowTitle(), QStringLiteral("1"));
        // Four notes were made in all, each adding 100 to a start of 1200. The numbering begins
        // again after the last close but the place does not, which is why the offset is 1600 here
        // and not 1300.
        QCOMPARE(tool->lNoteTop, 2205 + 1200 + 400); // the place keeps stepping on
    }

    void newNoteTakesTheDefaultFont()
    {
        // The defaults are globals that are read when a note is made, so they have to be set
        // before PicNew_Click().
        strFontName = QStringLiteral("DejaVu Serif");
        wFontSize = 14;
        // Bold and italic are kept as numbers, -1 for on and 0 for off, while the note's own
        // FontBold() and FontItalic() are tested as truth values.
        wFontBold = -1;
        wFontItalic = 0;
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        QCOMPARE(note->FontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(note->FontSize(), 14.0f);
        QVERIFY(note->FontBold());
        QVERIFY(!note->FontItalic());
        // The text area shows it, not only the note's own account of it.
        const QFont shown = note->TName->font();
        // Family, size and weight are compared as one list of strings, so a failure shows which of
        // the three is wrong in a single message.
        QCOMPARE(QStringList({shown.family(), QString::number(shown.pointSizeF()), QString::number(shown.bold())}),
                 QStringList({"DejaVu Serif", "14", "1"}));
        // A size of 0 has to be refused with an error number. zFailureNumber() runs the call and
        // hands back the number it failed with, so the failure does not end the test.
        QCOMPARE(zFailureNumber([&] { note->setFontSize(0); }), platform::err::InvalidPropertyValue);
    }

    void unSaveNote_data()
    {
        // Each row gives a tag and caption before the first keystroke and the pair expected after
        // it. Only the saved mark may leave the tag; the name, title, path and date have to come
        // through unchanged.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tagAfter");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<int>("logged");
        // The mark goes from the fourth word and " - Saved" from the end of the caption, while the
        // date stays in the fifth word. The caption shows the file name only, though the tag holds
        // its whole path.
        QTest::newRow("saved, with title") << "\"Note5\" \"Shopping\" \"/n/SHOP.SAV\" \"Saved\" \"03/18/96\""
                                           << "5 Shopping - SHOP.SAV - Saved"
                                           << "\"Note5\" \"Shopping\" \"/n/SHOP.SAV\" \"\" \"03/18/96\""
                                           << "5 Shopping - SHOP.SAV" << 0;
        // With no title the file name follows the number directly, with no dash between: "5
        // SHOP.SAV".
        QTest::newRow("saved, no title") << "\"Note5\" \"\" \"/n/SHOP.SAV\" \"Saved\" \"\""
                                         << "5 SHOP.SAV - Saved"
                                         << "\"Note5\" \"\" \"/n/SHOP.SAV\" \"\" \"\""
                                         << "5 SHOP.SAV" << 0;
        // Words are parted by spaces, so a title or path that itself holds one has to be put back
        // together as a single quoted word. It is also the one row that expects log lines, two of
        // them, from the first keystroke.
        QTest::newRow("title and path with spaces keep five words")
            << "\"Note2\" \"All Notes\" \"/my notes/a.sav\" \"Saved\" \"\""
            << "2 All Notes - a.sav - Saved"
            << "\"Note2\" \"All Notes\" \"/my notes/a.sav\" \"\" \"\""
            << "2 All Notes - a.sav" << 2;
        // A note that was never saved has no mark to lose, so typing must leave the tag and
        // caption exactly as they were.
        QTest::newRow("not saved: nothing visible changes") << "\"Note3\" \"\" \"\" \"\" \"\""
                                                            << "3"
                                                            << "\"Note3\" \"\" \"\" \"\" \"\""
                                                            << "3" << 0;
    }
    void unSaveNote()
    {
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        QFETCH(QString, tagAfter);
        QFETCH(QString, captionAfter);
        QFETCH(int, logged);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        // The tag and caption are set by hand to stand for a note in any state, without saving a
        // file first. Both are needed, as the tag carries the state and the caption shows it.
        note->setTag(tag);
        note->setWindowTitle(caption);
        // The log may already hold lines from making the note, so the test counts the difference
        // and not the total.
        const int before = TestEnv::logLines(strLogFile);
        QTest::keyClicks(note->TName, "x"); // the first keystroke
        QCOMPARE(note->Tag(), tagAfter);
        QCOMPARE(note->windowTitle(), captionAfter);
        QCOMPARE(TestEnv::logLines(strLogFile) - before, logged);
        // The second keystroke finds the mark already gone. Were the end of the caption cut off on
        // each change, this is where a part of the file name would be lost.
        QTest::keyClicks(note->TName, "y"); // the second changes nothing
        QCOMPARE(note->Tag(), tagAfter);
        QCOMPARE(note->windowTitle(), captionAfter);
    }

    void cleanUpTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("clean");
        // Five words without spaces inside them have exactly four spaces between them, so this tag
        // stays below the five spaces that start the re-quoting.
        QTest::newRow("no spaces in words: unchanged") << "\"Note1\" \"a\" \"b\" \"\" \"\""
                                                       << "\"Note1\" \"a\" \"b\" \"\" \"\"";
        // The four separators plus the space in "a b" make five spaces, enough for the tag to be
        // taken apart and quoted again. The result has to be the same five words.
        QTest::newRow("spaces in words: re-quoted, same words") << "\"Note1\" \"a b\" \"\" \"\" \"\""
                                                                << "\"Note1\" \"a b\" \"\" \"\" \"\"";
        // Here six words go in. The first five come out, with "All Notes" still one word, and the
        // empty sixth is cut.
        QTest::newRow("words past the fifth are dropped") << "\"Note2\" \"All Notes\" \"\" \"Saved\" \"\" \"\""
                                                          << "\"Note2\" \"All Notes\" \"\" \"Saved\" \"\"";
        // A tag that is too short is not filled up to five words: it comes back as it went in, and
        // so does an empty one in the next row.
        QTest::newRow("fewer than five spaces: left as found") << "\"Note1\" \"x\""
                                                               << "\"Note1\" \"x\"";
        QTest::newRow("empty") << ""
                               << "";
    }
    void cleanUpTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, clean);
        // zCleanUpTag() is called on the class with no note made: its result depends on the string
        // alone.
        QCOMPARE(frmNote::zCleanUpTag(tag), clean);
    }

    void clipboardCommands()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag("\"Note1\" \"\" \"/n/a.sav\" \"Saved\" \"\"");
        note->setWindowTitle("1 a.sav - Saved");
        QSignalSpy changed(note->TName, &QPlainTextEdit::textChanged);
        QClipboard *clipboard = QGuiApplication::clipboard();

        // Text left on the clipboard beforehand shows that copying with nothing selected replaces
        // it with an empty string and does not leave the old text there.
        clipboard->setText("stale");
        note->mnuNoteEditCopy_Click(); // nothing selected
        QCOMPARE(clipboard->text(), QString());
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav - Saved")); // copying changes nothing

        note->setText("one two\nthree"); // marks the note as changed
        QTextCursor c = note->TName->textCursor();
        // In "one two\nthree" the t of "two" is at 4 and the line break counts as one character,
        // so 4 to 11 covers "two", the break and "thr". Cutting it leaves "one " and "ee".
        c.setPosition(4);
        c.setPosition(11, QTextCursor::KeepAnchor);
        note->TName->setTextCursor(c);
        note->mnuNoteEditCopy_Click();
        // A Qt text cursor gives a break between lines as a paragraph separator, U+2029. The
        // clipboard must hold a plain \n in its place, or other programs would not see two lines.
        QCOMPARE(clipboard->text(), QStringLiteral("two\nthr"));
        note->mnuNoteEditCut_Click();
        QCOMPARE(note->Text(), QStringLiteral("one ee"));
        // Cut has to put the same text on the clipboard that Copy did, as the Paste below relies
        // on it.
        QCOMPARE(clipboard->text(), QStringLiteral("two\nthr"));

        c = note->TName->textCursor();
        // textCursor() returns a copy, so moving it does nothing to the note until setTextCursor()
        // hands it back.
        c.setPosition(0);
        note->TName->setTextCursor(c);
        note->mnuNoteEditPaste_Click();
        QCOMPARE(note->Text(), QStringLiteral("two\nthrone ee"));

        clipboard->clear();
        // The selection from 0 to 4 is "two" and its line break, so what remains starts at "throne
        // ee".
        c.setPosition(0);
        c.setPosition(4, QTextCursor::KeepAnchor);
        note->TName->setTextCursor(c);
        note->mnuNoteEditPaste_Click(); // no text on the clipboard: the selection goes
        QCOMPARE(note->Text(), QStringLiteral("throne ee"));
        // The saved mark went with the first change of the text above; the cut and the pastes
        // after it find nothing more to remove from the caption.
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
    }

    void resizeRule()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        // The checks use QCOMPARE, which on failure returns from this lambda only and not from the
        // test. That is why the first two calls are followed by a look at currentTestFailed().
        const auto checkStack = [note] {
            // Below the menu bar the toolbar along the top edge, 390 twips high; the text area fills the rest.
            const QRect bar = note->TBarNote->geometry();
            // 390 twips are 26 pixels. QRect::bottom() is the last row inside the rectangle, so
            // whatever lies below starts one further down; the same + 1 places the text area.
            QCOMPARE(bar, QRect(0, note->menuBar()->geometry().bottom() + 1, note->width(), 26));
            QCOMPARE(QRect(note->TName->mapTo(note, QPoint(0, 0)), note->TName->size()),
                     QRect(0, bar.bottom() + 1, note->width(), note->height() - bar.bottom() - 1));
        };
        note->resize(400, 300);
        QApplication::processEvents();
        checkStack();
        if (QTest::currentTestFailed())
            return;

        // 20 pixels are 300 twips, far below the least height of 1800 twips, or 120 pixels.
        note->resize(400, 20); // below 1800 twips high: snaps back
        // The snap back may arrive with a later resize event, so the height is waited for. The
        // upper bound of one pixel, 15 twips, shows that the window stops at the least height and
        // does not spring to some larger one.
        QTRY_VERIFY(platform::zWinHeight(note) >= 1800);
        QVERIFY(platform::zWinHeight(note) < 1800 + 15);
        // The text area may be laid out after the window has its new height. Waiting until its
        // last row meets the window's last row keeps checkStack() from measuring a state in
        // between.
        QTRY_COMPARE(note->TName->mapTo(note, QPoint(0, note->TName->height() - 1)).y(), note->height() - 1);
        checkStack();
        if (QTest::currentTestFailed())
            return;

        // A minimized window is not laid out: a height below the least is not snapped back. (The
        // window is hidden, as the platform would not resize it while minimized.)
        note->hide();
        note->setWindowState(Qt::WindowMinimized);
        note->resize(400, 20);
        // Qt holds back the resize event of a hidden widget until it is shown, so the note's
        // handler would not run here. The event is made and sent by hand to reach it while the
        // window is minimized.
        QResizeEvent shrunk(note->size(), QSize(400, 300));
        QApplication::sendEvent(note, &shrunk);
        QVERIFY2(platform::zWinHeight(note) < 1800, qPrintable(QString::number(platform::zWinHeight(note))));
    }

    // The menus and their entries are there as soon as a note is made: a screen reader started
    // later, or a global menu bar (its widget in the window then sees no event), finds them all.
    void noteMenusFromTheStart_data()
    {
        QTest::addColumn<bool>("global");
        QTest::newRow("menu bar in the window") << false;
        QTest::newRow("global menu bar") << true;
    }
    void noteMenusFromTheStart()
    {
        QFETCH(bool, global);
        // The table is in the order of the menus and their entries. Separators are listed too,
        // with a name and no caption, so a missing or misplaced one fails the comparison.
        const struct {
            const char *name, *caption, *shortcut, *menu;
        } entries[] = {
            {"mnuFilePrint", "&Print", "Ctrl+P", "mnuNoteFile"},
            {"mnuFileSep1", "", "", "mnuNoteFile"},
            {"mnuFileSave", "&Save", "Ctrl+S", "mnuNoteFile"},
            {"mnuFileSaveAs", "Save &As", "Ctrl+A", "mnuNoteFile"},
            {"mnuFileSep", "", "", "mnuNoteFile"},
            {"mnuFileExit", "E&xit", "Ctrl+Q", "mnuNoteFile"},
            {"mnuNoteEditCut", "Cu&t", "", "mnuNoteEdit"},
            {"mnuNoteEditCopy", "&Copy", "", "mnuNoteEdit"},
            {"mnuNoteEditPaste", "&Paste", "", "mnuNoteEdit"},
            {"mnuCusDate", "&Date Marker", "", "mnuCus"},
            {"mnuCusFont", "Change &Font", "", "mnuCus"},
            {"mnuCusTitle", "&Title", "Ctrl+T", "mnuCus"},
            {"mnuCusOnTop", "&Always on Top", "", "mnuCus"},
            {"mnuCusColour", "&Colour", "", "mnuCus"},
        };
        QStringList expected;
        // A menu's own line is added once, in front of its first entry. This works because the
        // entries of a menu stand together in the table, and it makes the list follow the same
        // order as the walk over the real menus below.
        for (const auto &e : entries) {
            const QString top = QString::fromLatin1(e.menu) + '=' +
                                (QByteArray(e.menu) == "mnuNoteFile"   ? "&File"
                                 : QByteArray(e.menu) == "mnuNoteEdit" ? "&Edit"
                                                                       : "&Custom");
            if (!expected.contains(top))
                expected << top;
            expected << QString("%1/%2=%3|%4").arg(e.menu, e.name, e.caption, e.shortcut);
        }

        // The note is made directly and not through the toolbar window, whose button would also
        // show it. Menus that were built only on show, or when first opened, would be missing
        // here.
        auto *note = new frmNote; // made, not yet shown, no event delivered
        // This note is never closed in the test, so the scoped pointer has to delete it, also when
        // a check fails and returns early.
        QScopedPointer<frmNote> owner(note);
        QMenuBar *bar = note->menuBar();
        // Returning true from the filter swallows every event sent to the watched object. On the
        // menu bar this gives the state of a global menu bar, whose widget in the window gets
        // none.
        struct Deaf : QObject {
            bool eventFilter(QObject *, QEvent *) override { return true; }
        } deaf;
        if (global) {
            bar->setNativeMenuBar(true); // taken where the desktop offers one
            bar->installEventFilter(&deaf);
        }
        // The walk reads the actions themselves and opens nothing. Shortcuts are written as
        // portable text, so "Ctrl+P" is the same string whatever the platform or language.
        QStringList seen;
        for (QAction *top : bar->actions()) {
            seen << top->objectName() + '=' + top->text();
            QVERIFY2(top->menu(), qPrintable(top->objectName()));
            for (QAction *a : top->menu()->actions())
                seen << top->objectName() + '/' + a->objectName() + '=' + a->text() + '|' +
                            a->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(seen, expected);

        // As a screen reader walks them: the menu bar, its menus, their entries.
        QStringList read;
        // Here the names come through the accessibility interface, where the & that marks the Alt
        // letter is left out: "E&xit" is read as "Exit".
        QAccessibleInterface *menus = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(menus);
        for (int i = 0; i < menus->childCount(); ++i) {
            QAccessibleInterface *top = menus->child(i);
            // A menu's entry on the bar has to offer its menu as a child before it was ever
            // opened, as a screen reader walks down from there.
            QVERIFY(top && top->childCount() == 1);
            QAccessibleInterface *menu = top->child(0);
            QStringList items;
            for (int j = 0; j < menu->childCount(); ++j)
                items << (menu->child(j)->role() == QAccessible::Separator ? QStringLiteral("-")
                                                                           : menu->child(j)->text(QAccessible::Name));
            read << top->text(QAccessible::Name) + ": " + items.join(", ");
        }
        QCOMPARE(read, (QStringList{"File: Print, -, Save, Save As, -, Exit", "Edit: Cut, Copy, Paste",
                                    "Custom: Date Marker, Change Font, Title, Always on Top, Colour"}));

        // And a shortcut reaches its entry in the shown note, no menu ever opened.
        note->show();
        // A window shortcut works only while its window is active, so the key must wait for the
        // activation.
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        note->TName->setFocus();
        auto *title = note->findChild<QAction *>(QStringLiteral("mnuCusTitle"));
        // The real handler would open the title box. With the connections gone, the spy sees the
        // trigger and nothing else happens.
        QObject::disconnect(title, &QAction::triggered, nullptr, nullptr);
        QSignalSpy titled(title, &QAction::triggered);
        QTest::keyClick(note->TName, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(titled.size(), 1);
        // In the global case the key above reached its entry while the bar was still cut off from
        // its events. The Alt letter below needs the bar in the window, so this row ends here.
        if (global) {
            bar->removeEventFilter(&deaf);
            return;
        }
        // An Alt letter opens its menu.
        QTest::keyClick(note, Qt::Key_C, Qt::AltModifier);
        // The menus stand in the order File, Edit, Custom, so index 2 is the one Alt+C opens.
        QTRY_VERIFY(bar->actions().value(2)->menu()->isVisible());
        // The popup is closed again, as an open one would take the keyboard and mouse from
        // whatever follows.
        bar->actions().value(2)->menu()->hide();
    }

    // Each picture button is the menu entry the table names: a click on it and a click on the
    // entry are one command. The buttons keep their keys as names and their tips.
    void toolbarButtonsAreTheMenuEntries()
    {
        frmNote *note = newNote();
        // The row is gathered as "button=entry|tip", with "-" for a separator, and compared whole.
        // The order, the names, the tips and the two separators between groups are thus checked at
        // once.
        QStringList row;
        for (QAction *a : note->TBarNote->actions()) {
            if (a->isSeparator()) {
                row << QStringLiteral("-");
                continue;
            }
            QWidget *button = note->TBarNote->widgetForAction(a);
            row << button->objectName() + '=' + a->objectName() + '|' + button->toolTip();
            // The button must have the entry as its default action and not a copy of it. Only then
            // do a click on the button, the menu entry and the shortcut end in the same trigger.
            QCOMPARE(qobject_cast<QToolButton *>(button)->defaultAction(), a);
            QVERIFY2(!a->icon().isNull(), qPrintable(button->objectName()));
            QVERIFY(!a->isIconVisibleInMenu()); // the menus show no pictures
        }
        QCOMPARE(row, (QStringList{"tbrNotePrint=mnuFilePrint|Print Note", "-", "-",
                                   "tbrNoteSave=mnuFileSave|Save Note", "tbrNoteSaveAs=mnuFileSaveAs|Save Note As...",
                                   "-", "-", "tbrNoteCut=mnuNoteEditCut|Cut Text",
                                   "tbrNoteCopy=mnuNoteEditCopy|Copy Text", "tbrNotePaste=mnuNoteEditPaste|Paste Text",
                                   "-", "-", "tbrNoteFont=mnuCusFont|Change Font"}));

        // The named handler runs the same entry; a key not in the table does nothing.
        QStringList ran;
        zRecordButtons(note, ran);
        // Only the first two are button names. "mnuNoteEditCut" is the name of an entry, and
        // TBarNote_ButtonClick() takes a button's key, so it has to be ignored like the unknown
        // and the empty one.
        for (const char *key : {"tbrNoteCut", "tbrNoteFont", "nothing here", "mnuNoteEditCut", ""})
            note->TBarNote_ButtonClick(QString::fromLatin1(key));
        QCOMPARE(ran, (QStringList{"mnuNoteEditCut", "mnuCusFont"}));
    }

    // The row as it is drawn: a strip in the style's window colour (light grey in the default
    // palette, dark in a dark one), each picture 16 px and whole on its button, the buttons left
    // to right in the table's order with the separators between the groups, and a text area in
    // the palette's base colour under it (white by default).
    void toolbarAsItIsDrawn_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void toolbarAsItIsDrawn()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        // The palette belongs to the whole application, and a failed check returns from the test
        // at once. The scope guard puts the palette back on every way out, so a dark row cannot
        // colour the tests after it.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        if (dark) {
            QPalette p = before;
            p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
            p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
            p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
            p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            QApplication::setPalette(p);
        }
        // Read after the change and before the note is made, so the expected colours are the ones
        // the note starts with.
        const QPalette palette = QApplication::palette();
        frmNote *note = newNote();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        // A button under the mouse may be drawn highlighted, which would change its picture and
        // colours, so the pointer is parked over the text.
        QTest::mouseMove(note->TName, QPoint(100, 100)); // no button lit
        QToolBar *bar = note->TBarNote;
        QApplication::processEvents();
        const QImage shot = note->grab().toImage();
        const QRect strip = bar->geometry();
        // Past the last button, the strip is the style's window colour (a style may shade it a little).
        const QColor stripColour = shot.pixelColor(strip.right() - 4, strip.center().y());
        const QColor window = palette.color(QPalette::Window);
        // Each channel may differ by 12. For the dark window colour, 53 in every channel, that
        // accepts 41 to 65, so a strip left light grey could not pass.
        QVERIFY2(qAbs(stripColour.red() - window.red()) <= 12 && qAbs(stripColour.green() - window.green()) <= 12 &&
                     qAbs(stripColour.blue() - window.blue()) <= 12,
                 qPrintable(stripColour.name() + " for " + window.name()));
        QCOMPARE(shot.pixelColor(note->TName->geometry().center() - QPoint(20, 0)), palette.color(QPalette::Base));
        if (!dark)
            QCOMPARE(palette.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(note->TName->palette().color(QPalette::Text), palette.color(QPalette::Text));

        // Starting at -1 lets the first button stand at the left edge. After that each left side
        // must lie beyond the right side before it, so neither a wrong order nor an overlap can
        // pass.
        int right = -1;
        QStringList order;
        for (QAction *a : bar->actions()) {
            QWidget *w = bar->widgetForAction(a);
            // The geometry of a button is relative to the toolbar, while strip is relative to the
            // note, so it is moved by the corner of the strip before the two are compared.
            const QRect place = w->geometry().translated(strip.topLeft());
            QVERIFY(w->isVisible());
            QVERIFY2(place.left() > right, qPrintable(w->objectName()));
            QVERIFY(strip.contains(place));
            right = place.right();
            order << (a->isSeparator() ? QStringLiteral("-") : w->objectName());
            if (a->isSeparator())
                continue;
            // The picture, and only it, is what the button shows over an empty one.
            auto *button = static_cast<QToolButton *>(w);
            // The button is drawn twice, with its picture and with a transparent one of the same
            // size, so the layout stays the same and only pixels of the picture can differ. The
            // entry's icon is put back afterwards.
            const QImage withPicture = button->grab().toImage();
            QPixmap clear(16, 16);
            clear.fill(Qt::transparent);
            button->setIcon(QIcon(clear));
            const QImage empty = button->grab().toImage();
            button->setIcon(a->icon());
            // A null rectangle joined with a pixel becomes that pixel, so the loop grows the
            // smallest rectangle around all the pixels that differ.
            QRect drawn;
            for (int y = 0; y < empty.height(); ++y)
                for (int x = 0; x < empty.width(); ++x)
                    if (empty.pixel(x, y) != withPicture.pixel(x, y))
                        drawn |= QRect(x, y, 1, 1);
            // The icon is asked for at 16 x 16 with a pixel ratio of 1, so a pixel here can be
            // compared with one on the button. The loop below finds the smallest rectangle around
            // its pixels that are not fully transparent.
            const QImage picture = a->icon().pixmap(QSize(16, 16), 1.0).toImage();
            QRect opaque;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) != 0)
                        opaque |= QRect(x, y, 1, 1);
            // Equal sizes mean that the picture was neither scaled nor clipped on the button.
            QCOMPARE(drawn.size(), opaque.size());
            // Pictures may have clear margins, so their full square is worked out from the part
            // that shows. If the drawn part starts at (7, 6) and the opaque part at (3, 2), the
            // square begins at (4, 4).
            const QRect square(drawn.topLeft() - opaque.topLeft(), QSize(16, 16)); // where the picture went
            // One pixel of play, over both directions together, allows for the rounding when an
            // even square is centred in an odd space.
            QVERIFY2((square.center() - button->rect().center()).manhattanLength() <= 1, qPrintable(w->objectName()));
        }
        QCOMPARE(order, (QStringList{"tbrNotePrint", "-", "-", "tbrNoteSave", "tbrNoteSaveAs", "-", "-", "tbrNoteCut",
                                     "tbrNoteCopy", "tbrNotePaste", "-", "-", "tbrNoteFont"}));
    }

    // A screen reader finds the picture buttons by their tips, where they stand, and presses them.
    void toolbarButtonsForAssistiveTechnology()
    {
        frmNote *note = newNote();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(note->TBarNote);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::ToolBar);
        QStringList names;
        QAccessibleInterface *cut = nullptr;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface *child = bar->child(i);
            QVERIFY(child && child->isValid());
            // The index and the parent have to lead back to where the child came from, as
            // assistive tools move in both directions.
            QCOMPARE(bar->indexOfChild(child), i);
            QCOMPARE(child->parent(), bar);
            // Separators are children of the bar too, and so may be the extension button, which is
            // hidden while every button fits. Neither belongs in the list of names.
            if (child->role() != QAccessible::Button || child->state().invisible)
                continue;
            names << child->text(QAccessible::Name);
            if (child->object()->objectName() == QLatin1String("tbrNoteCut"))
                cut = child;
        }
        QCOMPARE(names, (QStringList{"Print Note", "Save Note", "Save Note As...", "Cut Text", "Copy Text",
                                     "Paste Text", "Change Font"}));
        QVERIFY(cut);
        auto *button = note->findChild<QToolButton *>(QStringLiteral("tbrNoteCut"));
        // Accessible rectangles are in screen coordinates, hence mapToGlobal(). childAt() below
        // takes a point in the same coordinates.
        QCOMPARE(cut->rect(), QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        QCOMPARE(bar->childAt(cut->rect().center().x(), cut->rect().center().y()), cut);
        QAction *entry = note->findChild<QAction *>(QStringLiteral("mnuNoteEditCut"));
        // The Cut command is taken off its entry, so the press can be counted without touching the
        // text or the clipboard.
        QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
        QSignalSpy cuts(entry, &QAction::triggered);
        cut->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // An accessible press may click the button with a short delay, so the trigger is waited
        // for.
        QTRY_COMPARE(cuts.count(), 1);
    }

    void toolbarButtonsClickTipAndOverflow()
    {
        frmNote *note = newNote();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        QToolBar *bar = note->TBarNote;
        auto *cutButton = note->findChild<QToolButton *>(QStringLiteral("tbrNoteCut"));
        auto *fontButton = note->findChild<QToolButton *>(QStringLiteral("tbrNoteFont"));
        QVERIFY(cutButton && fontButton);
        QStringList ran;
        zRecordButtons(note, ran);
        // The position is in the toolbar's coordinates and gives the height at which the pointer
        // leaves the button below.
        const QPoint at = cutButton->geometry().center();
        QTest::mouseClick(cutButton, Qt::LeftButton, {}, cutButton->rect().center());
        QCOMPARE(ran, (QStringList{"mnuNoteEditCut"}));
        ran.clear();
        // Pressed, then let go elsewhere: no click.
        QTest::mousePress(cutButton, Qt::LeftButton, {}, cutButton->rect().center());
        QTest::mouseMove(bar, QPoint(bar->width() - 1, at.y()));
        // The release goes to the button although the pointer is elsewhere, because the widget
        // that was pressed keeps the mouse until the release. Its position is therefore turned
        // into the button's coordinates, where it lies outside.
        QTest::mouseRelease(cutButton, Qt::LeftButton, {}, cutButton->mapFrom(bar, QPoint(bar->width() - 1, at.y())));
        // A click on a separator does nothing.
        for (QAction *a : bar->actions())
            if (a->isSeparator()) {
                QWidget *line = bar->widgetForAction(a);
                QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
            }
        // Checks both steps above together: the list was cleared after the real click, so anything
        // in it came from the abandoned press or from a separator.
        QCOMPARE(ran, QStringList());

        // The tip event is made by hand, so the test does not depend on the delay before a resting
        // pointer brings up a tip.
        QHelpEvent tip(QEvent::ToolTip, cutButton->rect().center(), cutButton->mapToGlobal(cutButton->rect().center()));
        QApplication::sendEvent(cutButton, &tip);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Cut Text"));
        QToolTip::hideText();

        // A right click on the row offers nothing (the toolbar cannot be hidden).
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(bar->width() - 2, 2),
                               bar->mapToGlobal(QPoint(bar->width() - 2, 2)));
        QApplication::sendEvent(bar, &menu);
        // A menu opened by the right click might appear only once events are handled, so they are
        // run before looking for a popup.
        QApplication::processEvents();
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        // Too narrow for the last buttons: they are reached through the toolbar's extension button.
        note->resize(130, note->height());
        // The toolbar has to take the new width first; until then the last button may still be
        // visible for want of a layout.
        QTRY_COMPARE(bar->width(), note->width());
        QTRY_VERIFY(!fontButton->isVisible());
        QToolButton *extension = nullptr;
        // The extension button has no default action, while those made for the entries do. That
        // and being visible tells it apart among the direct children of the bar.
        for (QToolButton *b : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (!b->defaultAction() && b->isVisible())
                extension = b;
        QVERIFY(extension);
        // At the right end of the row, past the buttons still shown.
        QVERIFY(extension->geometry().right() < bar->width());
        for (QAction *a : bar->actions())
            if (bar->widgetForAction(a)->isVisible())
                QVERIFY(bar->widgetForAction(a)->geometry().right() < extension->x());
        QTest::mouseClick(extension, Qt::LeftButton, {}, extension->rect().center());
        // A click on the extension unfolds the rest of the row, and the same Font button shows
        // again. Its click must still reach the recorder, alone in the list.
        QTRY_VERIFY(fontButton->isVisible());
        QTest::mouseClick(fontButton, Qt::LeftButton, {}, fontButton->rect().center());
        QCOMPARE(ran, (QStringList{"mnuCusFont"}));
    }

    void shortcutsReachTheirEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        QTest::newRow("print") << "mnuFilePrint" << int(Qt::Key_P);
        QTest::newRow("save") << "mnuFileSave" << int(Qt::Key_S);
        QTest::newRow("save as") << "mnuFileSaveAs" << int(Qt::Key_A);
        QTest::newRow("exit") << "mnuFileExit" << int(Qt::Key_Q);
        QTest::newRow("title") << "mnuCusTitle" << int(Qt::Key_T);
        // This entry is in none of the three menus, so its key works only because the action
        // belongs to the note's window as well.
        QTest::newRow("find") << "mnuKeyFind" << int(Qt::Key_F);
    }

    void shortcutsReachTheirEntries()
    {
        QFETCH(QString, entry);
        QFETCH(int, key);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        note->TName->setFocus();
        auto *action = note->findChild<QAction *>(entry);
        QVERIFY(action);
        // Only whether the key reaches the entry: what the entry does is tested with its handler.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        // A key that two actions of the window claimed would be ambiguous for Qt and trigger
        // neither, so a count of exactly 1 also shows that the shortcut has a single owner.
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(note->TName, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
    }

    void ctrlAIsSaveAsInsideTheText()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        note->TName->setFocus();
        // The note needs some text, or a select-all would leave no selection to notice.
        QTest::keyClicks(note->TName, "abc");
        // The save dialog opens while the key is handled, so its answer has to be waiting before
        // the key is sent.
        env->dialogs.answerCancel();
        QTest::keyClick(note->TName, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(env->dialogs.shown().size(), size_t(1));
        QCOMPARE(env->dialogs.shown()[0].kind, platform::ScriptedDialogBackend::Kind::Save);
        // With no file and no title, the name offered is the note's own from its tag.
        QCOMPARE(env->dialogs.shown()[0].filename, QStringLiteral("Note1"));
        QVERIFY(!note->TName->textCursor().hasSelection()); // not select-all
        QCOMPARE(note->Text(), QStringLiteral("abc"));
    }

    // Ctrl+F, the words typed, then Enter and Shift+Enter: the places of the words in turn.
    void findInTheNote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("places"); // the words' places in order, as the text holds them
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("ss as \u00DF, in any case")
            << u"Stra\u00DFe one\nstrasse two\nSTRASSE three"_s << "strasse"
            << QStringList{u"Stra\u00DFe"_s, "strasse", "STRASSE"} << QList<int>{0, 11, 23};
        // The line is shown in pieces of 4,096 characters: the first word lies across two.
        const QString q4093(4093, u'q');
        // The word starts at 4093, so three of its letters end the first piece of 4,096 and three
        // begin the second. The next is at 4093 + 6 + 6000 = 10099, and the last at 10099 + 6 +
        // 10000 + 1 = 20106, the 1 being the line break.
        QTest::newRow("a long line, a word across its pieces")
            << q4093 + "needle" + QString(6000, u'q') + "NEEDLE" + QString(10000, u'q') + "\nNeedle"
            << "needle" << QStringList{"needle", "NEEDLE", "Needle"} << QList<int>{4093, 10099, 20106};
        // The words are looked for one by one and not as a phrase: the places come in the order of
        // the text, although "PIE" was typed first, and differences of case and accent do not
        // count.
        QTest::newRow("two words, accents aside")
            << u"cr\u00E8me and pie\nthe creme"_s << u"PIE cr\u00E8me"_s << QStringList{u"cr\u00E8me"_s, "pie", "creme"}
            << QList<int>{0, 10, 18};
    }
    void findInTheNote()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, places);
        QFETCH(QList<int>, starts);
        notebytes::Note file;
        file.text = text.toUtf8().split('\n');
        // These bytes are kept to the end of the test, where the file on disk is compared with
        // them.
        const QByteArray bytes = notebytes::zNoteFile(file);
        frmNote *note = open("find.sav", bytes);
        QVERIFY(note);
        const QString caption = note->windowTitle();
        NoteText *shown = note->TName;
        QLineEdit *field = note->BarFind->TFindText;
        // A note opens with the keyboard in its text, the find field hidden.
        QVERIFY(!note->BarFind->isVisible());
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        QCOMPARE(QApplication::focusWidget(), shown);
        // The search goes on from the selection, so it is set to the very start for the first
        // Enter to find the first place.
        shown->zSelect(0, 0);

        QTest::keyClick(shown, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(note->BarFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->accessibleName(), QStringLiteral("Find in note"));
        field->setText(typed);
        // Each place, then round to the first; back round to the last, and the one before it.
        QList<int> order;
        // The <= adds one step past the last place, which has to come round to the first. With
        // three places the order is 0, 1, 2, 0, and the line after the loop adds 2 and 1 for the
        // way back.
        for (int k = 0; k <= places.size(); ++k)
            order << k % places.size();
        order << places.size() - 1 << places.size() - 2;
        for (qsizetype step = 0; step < order.size(); ++step) {
            // Steps 0 to places.size() go forward. With three places, steps 4 and 5 are sent with
            // Shift: back from the first place to the last, then to the one before it.
            const bool back = step > places.size();
            QTest::keyClick(field, Qt::Key_Return, back ? Qt::ShiftModifier : Qt::NoModifier);
            const int k = order[step];
            const QString at = QStringLiteral("step %1").arg(step);
            QVERIFY2(shown->zSelectedText() == places[k], qPrintable(at));
            // The end is one past the last character, counted in the note's own text. The breaks
            // between the pieces shown on screen are not part of it, so the places far into the
            // long line still agree with starts.
            QVERIFY2(shown->zSelection() == std::make_pair(starts[k], starts[k] + int(places[k].size())),
                     qPrintable(at));
            // Selected where it shows, across the break between two pieces too, and in view.
            QVERIFY2(shown->textCursor().selectedText().remove(QChar::ParagraphSeparator) == places[k], qPrintable(at));
            QVERIFY2(shown->viewport()->rect().contains(shown->cursorRect()), qPrintable(at));
            QVERIFY(!note->BarFind->LNotFound->isVisible());
        }
        const QString last = shown->zSelectedText();

        // Words in no place: it says so beside the field, in no box, and the selection stays.
        field->clear();
        QTest::keyClicks(field, "zebra");
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(note->BarFind->LNotFound->isVisible());
        QCOMPARE(note->BarFind->LNotFound->text(), QStringLiteral("Not found"));
        QCOMPARE(shown->zSelectedText(), last);
        QVERIFY(env->boxes.shown().empty());
        // Changing the words takes the notice away at once, before another search is made.
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!note->BarFind->LNotFound->isVisible());

        // Escape: the keyboard back in the text, the selection where the find left it.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!note->BarFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), shown);
        QCOMPARE(shown->zSelectedText(), last);
        // It only selected: the text, the saved state and the file as they were.
        QCOMPARE(note->Text(), text);
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(note->zTagWord(TagWord::SavedMark), QStringLiteral("Saved"));
        QCOMPARE(TestEnv::readFile(env->path("find.sav")), bytes);
    }

    void exitClosesTheNote()
    {
        tool->PicNew_Click();
        // A QPointer turns null when its object is deleted, so it can tell without touching a note
        // that may be gone.
        QPointer<frmNote> note = noteAt(0);
        note->TName->setFocus();
        note->mnuFileExit_Click();
        // The note leaves the list of windows at once, while the object itself is deleted later
        // from the event loop. The second check therefore waits and this one does not.
        QCOMPARE(platform::services().windows.named("frmNote").size(), size_t(0));
        QTRY_VERIFY(note.isNull());
    }

    // The date entry rule of both date commands, against every example the behaviour gives.
    void dateEntryRule_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("failure");
        using note::Outcome;
        // Accepted rows give the date, Failed rows the error number, and the rest leave both at
        // their defaults. The check of those defaults shows that a rejected answer hands back
        // neither a date nor an error.
        const auto row = [](const char *name, const char *answer, Outcome outcome, const char *date = "",
                            int failure = 0) {
            QTest::newRow(name) << QString::fromUtf8(answer) << int(outcome) << QString::fromUtf8(date) << failure;
        };
        row("12/31/96 as typed", "12/31/96", Outcome::Accepted, "12/31/96");
        row("no zeros added", "1/5/96", Outcome::Accepted, "1/5/96");
        row("no lower bound", "00/00/00", Outcome::Accepted, "00/00/00");
        row("one-character day", "12/5/96", Outcome::Accepted, "12/5/96");
        // Only a part of two characters is read as a number. A part of one character passes
        // whatever it is, which also lets "1/5/96" through as typed.
        row("one-character parts untested", "x/y/z", Outcome::Accepted, "x/y/z");
        row("outer spaces trimmed", "  12/31/96  ", Outcome::Accepted, "12/31/96");
        row("today, spaces around", " Today ", Outcome::Accepted, "03/18/96");
        row("TODAY", "TODAY", Outcome::Accepted, "03/18/96");
        row("month 13", "13/01/96", Outcome::Rejected);
        row("day 32", "12/32/96", Outcome::Rejected);
        row("ten characters", "12/31/1996", Outcome::Rejected);
        // With eight characters this is as long as "12/31/96", so it is the length of the year and
        // not of the whole answer that rejects it. The three-character month below is the same
        // case.
        row("four-character year", "1/5/1996", Outcome::Rejected);
        row("empty month", "/5/96", Outcome::Rejected);
        row("empty day", "1//96", Outcome::Rejected);
        row("empty year", "1/5/", Outcome::Rejected);
        row("three-character month", "123/1/96", Outcome::Rejected);
        // An answer that cannot be split at two slashes ends as Failed with an error number, and
        // so does a two-character part that is no number. Rejected is for answers that can be read
        // but break a rule.
        row("no slash", "hello", Outcome::Failed, "", platform::err::InvalidCall);
        row("no second slash", "12/5", Outcome::Failed, "", platform::err::InvalidCall);
        row("two-character month no number", "ab/12/96", Outcome::Failed, "", platform::err::TypeMismatch);
        row("two-character day no number", "12/ab/96", Outcome::Failed, "", platform::err::TypeMismatch);
        row("nothing", "", Outcome::Empty);
        row("spaces only", "   ", Outcome::Empty);
    }
    void dateEntryRule()
    {
        QFETCH(QString, answer);
        QFETCH(int, outcome);
        QFETCH(QString, date);
        QFETCH(int, failure);
        // The day to use for "today" is passed in, so the rows for it expect 03/18/96 whatever the
        // clock says.
        const note::Result r = note::zReadDate(answer, QDate(1996, 3, 18));
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.date, date);
        QCOMPARE(r.failure, failure);
        // The trimmed answer comes back with every outcome, not only when a date was accepted.
        QCOMPARE(r.trimmed, answer.trimmed());
    }

    void title_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("tooLong");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tagAfter");
        const QString thirty = QString(30, 'x');
        // The caption shows the title without its outer spaces, but the tag keeps them as typed.
        QTest::newRow("no file: the title trimmed") << "\"Note1\" \"\" \"\" \"\" \"\""
                                                    << "  Shop  " << false << "1 Shop"
                                                    << "\"Note1\" \"  Shop  \" \"\" \"\" \"\"";
        QTest::newRow("no file, title cleared: number and a space") << "\"Note1\" \"Old\" \"\" \"\" \"\""
                                                                    << "" << false << "1 "
                                                                    << "\"Note1\" \"\" \"\" \"\" \"\"";
        // On a note that is not marked saved the dash stays when the title goes. A saved note ends
        // without it, as "1 SHOP.SAV", which a row of cancelIsNoAnswer_data() shows.
        QTest::newRow("file, title cleared: dash and file name") << "\"Note1\" \"Old\" \"/n/SHOP.SAV\" \"\" \"\""
                                                                 << "" << false << "1 - SHOP.SAV"
                                                                 << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"\" \"\"";
        QTest::newRow("file: title, dash, file name") << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"\" \"\""
                                                      << "Shop" << false << "1 Shop - SHOP.SAV"
                                                      << "\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"\" \"\"";
        // A new title is a change to the note, so the fourth word is emptied and the caption loses
        // " - Saved". The date in the fifth word stays.
        QTest::newRow("saved note: marked unsaved in the unsaved form")
            << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"Saved\" \"03/18/96\""
            << "Shop" << false << "1 Shop - SHOP.SAV"
            << "\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"\" \"03/18/96\"";
        // Thirty characters are still allowed in full; the message starts at the thirty-first,
        // although the box asks for less than 30.
        QTest::newRow("30 characters: no message") << "\"Note1\" \"\" \"\" \"\" \"\"" << thirty << false
                                                   << "1 " + thirty << "\"Note1\" \"" + thirty + "\" \"\" \"\" \"\"";
        QTest::newRow("31 characters: message, first 30")
            << "\"Note1\" \"\" \"\" \"\" \"\"" << thirty + "y" << true << "1 " + thirty
            << "\"Note1\" \"" + thirty + "\" \"\" \"\" \"\"";
        // A double quote marks the ends of a tag's words, so one inside the title would break the
        // tag apart. Both quotes typed are stored as U+201D, and the caption shows them that way
        // too.
        QTest::newRow("double quote held as the closing quote")
            << "\"Note1\" \"\" \"\" \"\" \"\""
            << "say \"hi\"" << false << QString::fromUtf8("1 say \u201Dhi\u201D")
            << QString::fromUtf8("\"Note1\" \"say \u201Dhi\u201D\" \"\" \"\" \"\"");
    }
    void title()
    {
        QFETCH(QString, tag);
        QFETCH(QString, answer);
        QFETCH(bool, tooLong);
        QFETCH(QString, caption);
        QFETCH(QString, tagAfter);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag(tag);
        // Answers are queued in the order in which the boxes appear: first the input box, then,
        // for a long title, the message.
        env->boxes.answerInput(answer);
        if (tooLong)
            env->boxes.answer(platform::MsgAnswer::Ok);
        QVERIFY(note->findChild<QAction *>("mnuCusTitle")->shortcut() == QKeySequence("Ctrl+T"));
        note->findChild<QAction *>("mnuCusTitle")->trigger();
        const auto &shown = env->boxes.shown();
        QCOMPARE(shown.size(), size_t(tooLong ? 2 : 1));
        QCOMPARE(shown[0].kind, platform::ScriptedMessageBoxes::Kind::Input);
        QCOMPARE(shown[0].title, QStringLiteral("New Title"));
        QCOMPARE(shown[0].text, QStringLiteral("Enter a title less than 30 characters."));
        // The box starts with the title the note had before the command. zGetWord() counts from 0,
        // so 1 is the second word of the tag.
        QCOMPARE(shown[0].initial, modCommon::zGetWord(1, tag, " "));
        if (tooLong) {
            QCOMPARE(shown[1].title, QStringLiteral("Title too long"));
            QCOMPARE(shown[1].text,
                     QStringLiteral("The title is greater than 30 characters... going to truncate it, dorkball."));
            QCOMPARE(shown[1].buttons, platform::MsgButtons::OkOnly);
            QCOMPARE(shown[1].icon, platform::MsgIcon::None);
        }
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(note->Tag(), tagAfter);
    }

    void dateMarker_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("marker"); // after the command
        QTest::addColumn<QString>("box");    // the box after the input box, if any
        QTest::addColumn<int>("logged");
        // Every row starts from the marker 1/1/96 that dateMarker() puts into the tag, so that
        // value in the second column means the command left it alone.
        QTest::newRow("accepted as typed") << "12/5/96"
                                           << "12/5/96"
                                           << "" << 0;
        QTest::newRow("today") << " today "
                               << "03/18/96"
                               << "" << 0;
        QTest::newRow("empty keeps the marker") << ""
                                                << "1/1/96"
                                                << "" << 0;
        QTest::newRow("rejected")
            << "13/01/96"
            << "1/1/96"
            << "Invalid date|The date 13/01/96 is not a valid date.\r\n\r\nIt must be in the format of mm/dd/yy." << 0;
        // An answer that fails, unlike one that is rejected, goes to the general error report: the
        // box names the command and the error, and one line is written to the log.
        QTest::newRow("failed: the error report")
            << "hello"
            << "1/1/96"
            << "Lumvik 1.0 - 32 bit|Bad call in 'mnuCusDate'. Error (5) : Invalid procedure call or argument" << 1;
        // The quote is a month of one character, so the date rule lets it pass. It still has to be
        // changed to U+201D before it goes into the quoted tag.
        QTest::newRow("double quote held as the closing quote")
            << "\"/5/96" << QString::fromUtf8("\u201D/5/96") << "" << 0;
    }
    void dateMarker()
    {
        QFETCH(QString, answer);
        QFETCH(QString, marker);
        QFETCH(QString, box);
        QFETCH(int, logged);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag("\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"Saved\" \"1/1/96\"");
        note->setWindowTitle("1 Shop - SHOP.SAV - Saved");
        env->boxes.answerInput(answer);
        // An answer is queued for the second box only in the rows that expect one.
        if (!box.isEmpty())
            env->boxes.answer(platform::MsgAnswer::Ok);
        const int before = TestEnv::logLines(strLogFile);
        note->findChild<QAction *>("mnuCusDate")->trigger();
        const auto &shown = env->boxes.shown();
        QCOMPARE(shown[0].title, QStringLiteral("Date"));
        QCOMPARE(shown[0].text,
                 QStringLiteral("Please enter a date to associate this note with. Dates are normally set for the "
                                "day that the note is important for.\r\n\r\nDates should be in the format of "
                                "mm/dd/yy.\r\n\r\nToday is a recognized non-date word."));
        QCOMPARE(shown[0].initial, QStringLiteral("1/1/96"));
        QCOMPARE(shown.size(), size_t(box.isEmpty() ? 1 : 2));
        if (!box.isEmpty()) {
            QCOMPARE(shown[1].title + '|' + shown[1].text, box);
            QCOMPARE(shown[1].buttons, platform::MsgButtons::OkOnly);
            QCOMPARE(shown[1].icon, platform::MsgIcon::None);
        }
        QCOMPARE(TestEnv::logLines(strLogFile) - before, logged);
        QCOMPARE(note->zTagWord(TagWord::DateMarker), marker);
        // Comparing with the marker set above tells the rows that change the note from those that
        // do not, so both checks below follow from it without another column.
        const bool changed = marker != "1/1/96";
        // Only a change marks the note unsaved; the caption never shows the marker.
        QCOMPARE(note->zTagWord(TagWord::SavedMark), changed ? QString("") : QString("Saved"));
        QCOMPARE(note->windowTitle(), changed ? QString("1 Shop - SHOP.SAV") : QString("1 Shop - SHOP.SAV - Saved"));
    }

    // Cancel in the title or date box keeps the note as it was; only OK with an empty answer
    // clears the title (and leaves the marker, which cannot be cleared).
    void cancelIsNoAnswer_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        const QString saved = "\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"Saved\" \"1/1/96\"";
        QTest::newRow("title, Cancel: title kept, still saved")
            << "mnuCusTitle" << true << "1 Shop - SHOP.SAV - Saved" << saved;
        // The one row here that changes the note. It was saved, so it takes the unsaved form of
        // the caption, with no dash before the file name.
        QTest::newRow("title, empty OK: title cleared") << "mnuCusTitle" << false << "1 SHOP.SAV"
                                                        << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"\" \"1/1/96\"";
        QTest::newRow("date, Cancel: marker kept, still saved")
            << "mnuCusDate" << true << "1 Shop - SHOP.SAV - Saved" << saved;
        QTest::newRow("date, empty OK: marker kept, still saved")
            << "mnuCusDate" << false << "1 Shop - SHOP.SAV - Saved" << saved;
    }
    void cancelIsNoAnswer()
    {
        QFETCH(QString, entry);
        QFETCH(bool, cancel);
        QFETCH(QString, caption);
        QFETCH(QString, tag);
        frmNote *note = newNote();
        note->setTag("\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"Saved\" \"1/1/96\"");
        note->setWindowTitle("1 Shop - SHOP.SAV - Saved");
        // Both answers give an empty text, so the command has to tell them apart by whether the
        // box was cancelled and not by what it returned.
        if (cancel)
            env->boxes.answerCancel();
        else
            env->boxes.answerInput(QString());
        note->findChild<QAction *>(entry)->trigger();
        QCOMPARE(env->boxes.shown().size(), size_t(1)); // no message after the box
        // The box must belong to the note that asked, not to the toolbar window or to none.
        QCOMPARE(env->boxes.shown()[0].owner, note);
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(note->Tag(), tag);
    }

    // What the two commands set lands in the file's header and date lines, byte for byte.
    void titleAndMarkerInTheSavedFile()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        // The spaces around the title show at each step whether it was trimmed: the caption drops
        // them at first, and the tag and the file keep them.
        env->boxes.answerInput(QStringLiteral(" My list "));
        note->mnuCusTitle_Click();
        env->boxes.answerInput(QStringLiteral("today"));
        note->mnuCusDate_Click();
        QCOMPARE(note->windowTitle(), QStringLiteral("1 My list"));
        const QString file = env->path("Note1.sav");
        // The first save of a note without a file asks for a name, so the answer has to be there
        // before the command runs.
        env->dialogs.answerFile(file);
        QVERIFY(note->mnuFileSave_Click());
        // After saving, the caption is built from the title as stored. Its own outer spaces add to
        // the separators, which gives two spaces on either side of "My list".
        QCOMPARE(note->windowTitle(), QStringLiteral("1  My list  - Note1.sav - Saved"));
        const QByteArray bytes = TestEnv::readFile(file);
        // The expected head is built with no font, so it ends where the font part begins. The
        // check then asks only that "[FONTDATA] " follows at once and says nothing about the rest
        // of the file.
        const QByteArray head = notebytes::zNoteHead({.title = " My list ", .date = "03/18/96", .font = std::nullopt});
        QVERIFY2(bytes.startsWith(head + "[FONTDATA] "), bytes.constData());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestNote)
#include "tst_note.moc"
