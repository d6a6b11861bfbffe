// SPDX-License-Identifier: GPL-3.0-or-later
// The list windows: the active notes and the saved notes history.
#include "ToolFixture.h"

#include "app/frmTool.h"
#include "collection/frmList.h"
#include "collection/frmSaved.h"
#include "common/modCommon.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace modCommon;
using platform::MsgAnswer;
using platform::WindowState;

namespace {
// Builds a note file in memory: the marker line, the caller's line, then a fixed date line, font
// line and one line of text. The caller's line goes in as it stands, so a test leaves the header
// line out by passing another line in its place, as "[DATESPECIFIC] 03/18/96" does below.
QByteArray noteBytes(const QByteArray &header)
{
    return "[LUMVIK NOTE]\r\n" + header +
           "\r\n[DATESPECIFIC] \r\n[FONTDATA] \"MS Sans Serif\" \"8\" \"False\" \"False\"\r\ntext\r\n";
}

// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// texts.
QStringList lines(const QListWidget *box)
{
    QStringList found;
    for (int k = 0; k < box->count(); ++k)
        found << box->item(k)->text();
    return found;
}

// A real double-click: on the line of the given text, or below the last line for an empty text.
void doubleClick(QListWidget *box, const QString &strLine)
{
    // Two pixels above the bottom of the viewport. This is empty space only while the lines do not
    // fill the box, so tests that use the miss keep their lists short.
    QPoint at(box->viewport()->width() / 2, box->viewport()->height() - 2);
    if (!strLine.isEmpty()) {
        const QList<QListWidgetItem *> found = box->findItems(strLine, Qt::MatchExactly);
        // The text must match exactly one line. Otherwise the test fails here and the helper
        // returns without clicking.
        QVERIFY2(found.size() == 1, qPrintable(strLine));
        at = box->visualItemRect(found.first()).center();
    }
    // What the window system sends: press, release, then the double-click and its release.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
}

// Joins each message box shown so far as "title|text", in the order they came. Comparing the whole
// list also catches a box too many.
QStringList boxTexts(const PlatformEnv &env)
{
    QStringList found;
    for (const auto &b : env.boxes.shown())
        found << b.title + '|' + b.text;
    return found;
}

} // namespace

// Every window here is opened through the toolbar window. The order within a test matters: the
// callback for the list window and the answers for message boxes are set up before the call that
// opens them, because the results are compared straight after that call returns.
class TestLists : public ToolFixture {
    Q_OBJECT

private:
    // Hides the fixture's function of the same name and replaces the new note's tag. The tag is
    // five quoted fields; the list lines are made from the first (name), the second (title) and
    // the fourth (Saved).
    frmNote *newNote(const QString &strTag)
    {
        frmNote *note = ToolFixture::newNote();
        note->setTag(strTag);
        return note;
    }
    // Writes a file where the history looks for notes and dates it 18 March 1996. The history
    // prints the file's date, so without the fixed time the expected "3/18/96" would depend on the
    // day of the run.
    void write(const QString &name, const QByteArray &bytes)
    {
        QVERIFY(TestEnv::writeFile(env->path(name), bytes));
        QFile file(env->path(name));
        // The time can only be set on an open file, and ReadWrite opens it without emptying it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(1996, 3, 18), QTime(9, 0)), QFileDevice::FileModificationTime));
    }

private slots:
    void activeNotesLines_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("title, no title, saved")
            << QStringList{R"("Note1" "Shopping" "/n/a.sav" "Saved" "")", R"("Note2" "" "" "" "")",
                           R"("Note3" "Call Bob" "" "" "03/18/96")"}
            << QStringList{"Note1     Shopping (Saved)", "Note2     ** No title on note **", "Note3     Call Bob"};
        // The names are compared as text, not as numbers: at the fifth character '1' comes before
        // '2', so Note10 precedes Note2. The notes are created in another order, so the list has
        // to sort them. Note10 also shows that "(Saved)" needs no file path.
        QTest::newRow("Note10 before Note2, letter case aside")
            << QStringList{R"("Note2" "b" "" "" "")", R"("Note10" "a" "" "Saved" "")", R"("note3" "c" "" "" "")"}
            << QStringList{"Note10     a (Saved)", "Note2     b", "note3     c"};
    }
    void activeNotesLines()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, expected);
        for (const QString &tag : tags)
            newNote(tag);
        QStringList seen;
        QRect geometry;
        zWhenShown<frmList>(this, [&](frmList &list) {
            seen = lines(list.LBoxList);
            geometry = list.geometry();
            list.close();
        });
        tool->mnuPopActive->trigger();
        QCOMPARE(seen, expected);
        // At 15 twips to the pixel: 2190 / 15 = 146, 2490 / 15 = 166, 2985 / 15 = 199 and 2565 /
        // 15 = 171.
        QCOMPARE(geometry, QRect(146, 166, 199, 171));                      // 2190,2490 and 2985 x 2565 twips
        QTRY_VERIFY(platform::services().windows.named("frmList").empty()); // the close box unloads it
    }

    // A pick restores the note and brings it forward; the next showing closed by its close box
    // brings nothing forward, and a double-click on no line picks nothing.
    void activeNotesPick_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("minimized") << int(WindowState::Minimized);
        QTest::newRow("maximized") << int(WindowState::Maximized);
    }
    // Shows the list twice. The first showing has a miss and then a pick, the second is only
    // closed. A pick left over from the first would restore or activate the first note again in
    // the second.
    void activeNotesPick()
    {
        QFETCH(int, state);
        frmNote *one = newNote(R"("Note1" "One" "" "" "")");
        frmNote *two = newNote(R"("Note2" "Two" "" "" "")");
        newNote(R"("Note3" "Three" "" "" "")");
        platform::zSetWindowState(one, WindowState(state));
        bool stayedAfterMiss = false;
        // Becomes null if the window is deleted, so the check after the pick can tell a hidden
        // window from one that is gone.
        QPointer<frmList> shown;
        zWhenShown<frmList>(this, [&](frmList &list) {
            shown = &list;
            doubleClick(list.LBoxList, QString());
            // Read between the two double-clicks, since the second one hides the window.
            stayedAfterMiss = list.isVisible();
            doubleClick(list.LBoxList, "Note1     One");
        });
        tool->mnuPopActive_Click();
        QVERIFY(stayedAfterMiss);
        QCOMPARE(platform::zWindowState(one), WindowState::Normal);
        QTRY_COMPARE(QApplication::activeWindow(), one);
        QVERIFY(shown && shown->isHidden()); // hidden, still loaded, its list emptied
        QCOMPARE(shown->LBoxList->count(), 0);
        QCOMPARE(strListPick, QString());

        // Puts the note back in its unusual state and another note in front, so that any effect of
        // the second showing on it can be seen.
        platform::zSetWindowState(one, WindowState(state));
        two->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), two);
        QStringList seen;
        zWhenShown<frmList>(this, [&](frmList &list) {
            seen = lines(list.LBoxList);
            list.close();
        });
        tool->mnuPopActive_Click();
        QCOMPARE(seen, (QStringList{"Note1     One", "Note2     Two", "Note3     Three"}));
        QCOMPARE(platform::zWindowState(one), WindowState(state));
        QVERIFY(QApplication::activeWindow() != one);
    }

    // The right button on the toolbar window's margin and on its Exit picture shows the list too.
    void noActiveNotesStartsTheNumbersAgain()
    {
        // A count left from earlier notes. With no note open, showing the list must reset it, so
        // the next new note is titled "1" instead of carrying on from 7.
        wNoteCount = 7;
        // One answer for each of the two right-button presses below, as each brings up its own
        // box.
        env->boxes.answer(MsgAnswer::Ok);
        env->boxes.answer(MsgAnswer::Ok);
        QTest::mousePress(tool->PicExit, Qt::RightButton);
        QTest::mousePress(tool, Qt::RightButton, {}, QPoint(3, 30));
        QCOMPARE(boxTexts(*env),
                 (QStringList{"No Notes|There are no active notes.", "No Notes|There are no active notes."}));
        QCOMPARE(env->boxes.shown()[0].buttons, platform::MsgButtons::OkOnly);
        QCOMPARE(env->boxes.shown()[0].icon, platform::MsgIcon::None);
        tool->PicNew_Click();
        QCOMPARE(noteAt(0)->windowTitle(), QStringLiteral("1"));
    }

    // The folder of the history: titles, no title, a missing header line, files that end too
    // early or cannot be read, a name with spaces, upper-case extension, files of no note.
    void historyLinesAndPickByWholeName()
    {
        // Of these fourteen entries eight are listed. The file without a header line, the one
        // without a marker and the .txt file are left out silently; the empty and the marker-only
        // file are logged; the broken link gets a message box.
        write("Shopping.sav", noteBytes("[HEADER] Shopping"));
        write("untitled.sav", noteBytes("[HEADER] "));
        write("spaces.sav", noteBytes("[HEADER]    "));
        write("Note10.sav", noteBytes("[HEADER] Ten"));
        write("Note2.sav", noteBytes("[HEADER] Two  "));
        write("my list.sav", noteBytes("[HEADER] Groceries"));
        write("UPPER.SAV", noteBytes("[HEADER] Loud"));
        write("old.sav", "[DABBIT! NOTE]\r\n[HEADER] Old\r\n");
        write("no header.sav", noteBytes("[DATESPECIFIC] 03/18/96"));
        write("plain.sav", "some text\r\n[HEADER] x\r\n");
        write("empty.sav", "");
        write("marker-only.sav", "[LUMVIK NOTE]\r\n");
        write("Note4.txt", noteBytes("[HEADER] Not listed"));
        // A link to a file that does not exist: the folder lists its name, but opening it fails.
        QVERIFY(QFile::link(env->path("nowhere"), env->path("gone.sav")));

        QStringList seen;
        QString caption;
        zWhenShown<frmSaved>(this, [&](frmSaved &saved) {
            seen = lines(saved.LBoxHistory);
            caption = saved.windowTitle();
            // The file name itself holds a space, so a pick cut at the first space would look for
            // "my" and not open this note.
            doubleClick(saved.LBoxHistory, "my list.sav 3/18/96 -  Groceries");
        });
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopDisplay->trigger();
        QCOMPARE(caption, QStringLiteral("Saved Notes History"));
        // Sorted with letter case aside: UPPER.SAV comes last, after untitled.sav, where plain
        // character order would put it first. Titles keep their spaces, as "Two  " shows, but one
        // of spaces only counts as no title.
        QCOMPARE(seen, (QStringList{"my list.sav 3/18/96 -  Groceries", "Note10.sav 3/18/96 -  Ten",
                                    "Note2.sav 3/18/96 -  Two  ", "old.sav 3/18/96 -  Old",
                                    "Shopping.sav 3/18/96 -  Shopping", "spaces.sav 3/18/96 - No title information",
                                    "untitled.sav 3/18/96 - No title information", "UPPER.SAV 3/18/96 -  Loud"}));
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(noteAt(0)->windowTitle(), QStringLiteral("1 Groceries - my list.sav - Saved"));
        QCOMPARE(noteAt(0)->zTagWord(TagWord::FilePath), env->path("my list.sav"));
        QCOMPARE(strHistoryPick, QString());
        const QString folder = env->programFolder();
        QCOMPARE(TestEnv::logged(),
                 (QStringList{"The note file '" + folder + "/empty.sav' is empty; the history passed it over.",
                              "The note file '" + folder +
                                  "/marker-only.sav' holds only its marker line; the history "
                                  "passed it over."}));
        // The file that cannot be read is said as the date scan says it, and the history goes on.
        QCOMPARE(boxTexts(*env), QStringList{"Lumvik 1.0 - 32 bit|There was a problem opening the .SAV file '" +
                                             folder + "/gone.sav'. Error 53 : No such file or directory"});
    }

    // An empty box text means that the window is expected to open, with no lines in it. Otherwise
    // the box is expected and no window.
    void historyWithoutLines_data()
    {
        QTest::addColumn<QStringList>("files"); // name=contents
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("logLines");
        QTest::newRow("empty folder") << QStringList{} << "No Notes|There are no notes saved." << 0;
        QTest::newRow("no note files") << QStringList{"a.sav=text", "b.txt=[LUMVIK NOTE]"}
                                       << "No Notes|There are no notes saved." << 0;
        QTest::newRow("only files that end too early")
            << QStringList{"a.sav=", "b.sav=[LUMVIK NOTE]"} << "No Notes|There are no notes saved." << 2;
        QTest::newRow("a first line of 100 KB is no note file")
            << QStringList{"a.sav=[LUMVIK NOTE]" + QString(100000, 'x') + "\r\n[HEADER] T\r\n"}
            << "No Notes|There are no notes saved." << 1;
        QTest::newRow("a title of 100 KB neither")
            << QStringList{"a.sav=[LUMVIK NOTE]\r\n[HEADER] " + QString(100000, 'x') + "\r\n"}
            << "No Notes|There are no notes saved." << 1;
        // Length alone does not rule a file out: 5000 spaces after the marker still make a note
        // file, while the 100 KB lines above are passed over with one log line each.
        QTest::newRow("a first line longer than the first read is")
            << QStringList{"a.sav=[LUMVIK NOTE]" + QString(5000, ' ') + "\r\n[DATESPECIFIC] "} << "" << 0;
        QTest::newRow("notes without a header line: an empty window")
            << QStringList{"a.sav=[LUMVIK NOTE]\r\n[DATESPECIFIC] "} << "" << 0;
    }
    void historyWithoutLines()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, box);
        QFETCH(int, logLines);
        for (const QString &f : files)
            write(f.section('=', 0, 0), f.section('=', 1).toUtf8());
        // Only the first '=' separates name from contents, so the contents may hold others.
        if (!box.isEmpty())
            env->boxes.answer(MsgAnswer::Ok);
        // Stays -1 when the window never opens, which tells that case from a window with 0 lines.
        int shownLines = -1;
        zWhenShown<frmSaved>(this, [&](frmSaved &saved) {
            shownLines = saved.LBoxHistory->count();
            saved.PButCancel->click();
        });
        tool->mnuPopDisplay_Click();
        QCOMPARE(boxTexts(*env), box.isEmpty() ? QStringList{} : QStringList{box});
        QCOMPARE(shownLines, box.isEmpty() ? 0 : -1);
        QCOMPARE(TestEnv::logged().size(), logLines);
    }

    // The program folder is pointed at a folder that does not exist. The error must reach both the
    // message box and the log, in the same words.
    void historyOfAFolderThatCannotBeListed()
    {
        platform::services().programFolder = env->path("gone");
        env->boxes.answer(MsgAnswer::Ok);
        tool->zShowHistory();
        const QString report = "Bad call in 'zShowHistory'. Error (53) : No such file or directory";
        QCOMPARE(boxTexts(*env), QStringList{"Lumvik 1.0 - 32 bit|" + report});
        QCOMPARE(TestEnv::logged(), QStringList{report});
    }

    // Cancel, the close box and a double-click on no line open nothing.
    void historyOpensNothingUnpicked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("double-click on no line, then Cancel") << "miss";
    }
    void historyOpensNothingUnpicked()
    {
        QFETCH(QString, how);
        write("a.sav", noteBytes("[HEADER] A"));
        bool stayed = false;
        zWhenShown<frmSaved>(this, [&](frmSaved &saved) {
            if (how == "close") {
                saved.close();
                return;
            }
            saved.LBoxHistory->setCurrentRow(0); // a line selected, and still not picked
            if (how == "miss") {
                doubleClick(saved.LBoxHistory, QString());
                stayed = saved.isVisible();
            }
            saved.PButCancel->click();
        });
        tool->mnuPopDisplay_Click();
        QVERIFY(notes().empty());
        QCOMPARE(stayed, how == "miss");
        // Cancel only hides the window, which stays loaded and is still found by name; the close
        // box unloads it.
        QCOMPARE(platform::services().windows.named("frmSaved").size(), size_t(how == "close" ? 0 : 1));
    }

    // Either side shrunk below 1500 twips snaps back; the controls follow the window. (Sizes are
    // those of the frame, which is 2 pixels wide on the test platform.)
    void historyResizeRule()
    {
        write("a.sav", noteBytes("[HEADER] A"));
        QStringList sizes;
        // Measures the frame in twips, the unit of the 1500 limit.
        const auto outer = [](QWidget &w) {
            return QStringLiteral("%1x%2").arg(platform::zWinWidth(&w)).arg(platform::zWinHeight(&w));
        };
        zWhenShown<frmSaved>(this, [&](frmSaved &saved) {
            // Adds the outer size and the places of button and list to the results, with pixels
            // turned into twips by 15.
            const auto layout = [&] {
                const QRect button = saved.PButCancel->geometry();
                const QSize list = saved.LBoxHistory->size();
                sizes << outer(saved) + QStringLiteral(" button %1,%2 %3x%4 list %5x%6")
                                            .arg(button.left() * 15)
                                            .arg(button.top() * 15)
                                            .arg(button.width() * 15)
                                            .arg(button.height() * 15)
                                            .arg(list.width() * 15)
                                            .arg(list.height() * 15);
            };
            layout();
            platform::zSetWinHeight(&saved, 900);
            // The window has to handle its resize before it is measured, or the size read could be
            // the one from before the snap.
            QApplication::processEvents();
            sizes << outer(saved);
            platform::zSetWinWidth(&saved, 600);
            QApplication::processEvents();
            sizes << outer(saved);
            platform::zSetWinWidth(&saved, 6000);
            platform::zSetWinHeight(&saved, 3000);
            QApplication::processEvents();
            layout();
            saved.close();
        });
        tool->mnuPopDisplay_Click();
        // From 4875x2610 to 6000x3000 the window gains 1125 and 390. The button moves by just that
        // (3480 to 4605, 1755 to 2145) and keeps its size, while the list grows by it (4770 to
        // 5895, 1560 to 1950). In between, 900 and 600 each become 1500 and leave the other side
        // alone.
        QCOMPARE(sizes, (QStringList{"4875x2610 button 3480,1755 1095x375 list 4770x1560", "4875x1500", "1500x1500",
                                     "6000x3000 button 4605,2145 1095x375 list 5895x1950"}));
    }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
