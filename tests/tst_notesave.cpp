// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, closing and opening one note, also on a full disk, over a changed file or with odd bytes.
#include "ToolFixture.h"

#include "FullDisk.h"
#include "NoteBytes.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/NoteFile.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using Kind = platform::ScriptedDialogBackend::Kind;

namespace {
// The head without any text, so a test can append the text part as raw bytes, such as "old text"
// and a CR LF, and knows exactly what the file holds.
const QByteArray kHead = notebytes::zNoteHead({.font = notebytes::zFontWords("Sans", "10")});
// A complete file with title, date and two lines of text. No font is named here, so openNoteFile
// expects the values zNoteFile puts in by itself, MS Sans Serif at 8.
const QByteArray kShopping = notebytes::zNoteFile({.title = "Shopping", .date = "03/18/96", .text = {"Milk", "Bread"}});
}

// Tests that drive real note windows against scripted dialogs and message boxes. Answers are
// queued before the call that needs them and used up in that order, while shown() keeps what has
// appeared since the test began, so a later box has a higher index. A slot whose name ends in
// _data supplies the rows for the slot of the same name, which runs once per row.
class TestNoteSave : public ToolFixture {
    Q_OBJECT

private:
    // A note that was saved to a file and then changed.
    frmNote *changedNoteWithFile(const QString &file)
    {
        // wNoteCount has just been raised by this note, so it is also the note's own number in the
        // Tag and caption below.
        frmNote *note = newNote();
        // The five quoted words are note name, title, file path, saved state and date. The path is
        // filled in and the state left empty, which makes this a note with a file and unsaved
        // changes. Nothing is written to disk, so the file exists only if the test creates it.
        note->setTag(QStringLiteral("\"Note%1\" \"\" \"%2\" \"\" \"\"").arg(wNoteCount).arg(file));
        note->setWindowTitle(QStringLiteral("%1 %2").arg(wNoteCount).arg(QFileInfo(file).fileName()));
        return note;
    }

    // A text that makes the note's file hold exactly bytes (at least a few hundred more than its
    // head): lines of 3-byte characters, then short plain lines, none of them long.
    static QString textOfFileSize(frmNote *note, qint64 bytes)
    {
        // The note is emptied first so that its encoded size is the cost of the head and one empty
        // line. Callers must set the returned text themselves; until then the note stays empty.
        note->setText(QString());
        // Each line of the text costs its bytes and a CR LF, the last one's written after the text.
        qint64 left = bytes - note::zEncodeNote(note->zContent()).size() + 2;
        // With 3199 bytes left, one wide line takes 2999, one plain line takes 100, and the last
        // line gets 98 characters plus its CR LF: 2999 + 100 + 100 = 3199.
        QStringList lines;
        // 999 characters of 3 bytes each are 2997 bytes in UTF-8, and 2999 with the CR LF.
        const QString wide(999, QChar(0x4E2D));
        // Stopping while at least 200 bytes remain leaves enough for the plain lines to reach the
        // exact size, which steps of 3 bytes alone could miss.
        for (; left >= 2999 + 200; left -= 2999)
            lines << wide;
        // Each of these lines is 98 characters and a CR LF, so 100 to 199 bytes are left for the
        // last one.
        for (; left >= 200; left -= 100)
            lines << QString(98, 'y');
        // The rest is 98 to 197 one-byte characters. A size too close to that of the head would
        // make this length negative, hence the minimum asked of the caller.
        lines << QString(int(left - 2), 'y');
        // Joining puts a break between lines but none after the last, because the encoder adds the
        // final CR LF.
        return lines.join('\n');
    }

private slots:
    void saveNeverSavedNote()
    {
        // Two notes go first so that the one under test is number 3, and a number fixed at 1 would
        // show up in the suggested name, the caption and the Tag.
        newNote();
        newNote();
        frmNote *note = newNote();
        QTest::keyClicks(note->TName, "Milk");
        const QString target = env->path("Note3"); // typed without ".sav": kept as typed
        // The answer has to be queued before the save, since the dialog is answered from inside
        // that call.
        env->dialogs.answerFile(target);
        QVERIFY(note->mnuFileSave_Click());
        // The suggested name is the note name from the Tag, as there is no path yet, and the
        // second filter, the one for *.sav, is preselected.
        const auto &shown = env->dialogs.shown().at(0);
        QCOMPARE(shown.kind, Kind::Save);
        QCOMPARE(shown.title, QStringLiteral("Save"));
        QCOMPARE(shown.filter, QStringLiteral("All files (*.*) | *.*|Save Files (*.sav) | *.sav"));
        QCOMPARE(int(shown.filterIndex), 2);
        QCOMPARE(shown.filename, QStringLiteral("Note3"));
        QCOMPARE(shown.initDir, env->programFolder());
        QCOMPARE(note->windowTitle(), QStringLiteral("3 Note3 - Saved"));
        // A successful save fills in the path and the state word together; the title and date
        // words stay empty.
        QCOMPARE(note->Tag(), QStringLiteral("\"Note3\" \"\" \"%1\" \"Saved\" \"\"").arg(target));
        QCOMPARE(TestEnv::readFile(target), notebytes::zNoteFile({.text = {"Milk"}}));
        // The *.sav filter was selected, yet no extension may be added to a name typed without
        // one.
        QVERIFY(!QFile::exists(target + ".sav"));
    }

    void cancelledDialogChangesNothing()
    {
        frmNote *note = newNote();
        env->dialogs.answerCancel();
        QVERIFY(!note->mnuFileSave_Click()); // not saved: a caller must not take it for saved
        QCOMPARE(note->windowTitle(), QStringLiteral("1"));
        QCOMPARE(note->Tag(), QStringLiteral("\"Note1\" \"\" \"\" \"\" \"\""));
        // The log is already in the program folder, so finding it alone proves that the cancelled
        // save left no file behind, not even an empty one.
        QCOMPARE(QDir(env->programFolder()).entryList(QDir::Files), QStringList{"Lumvik.log"});
    }

    // A path in the Tag is enough for Save to skip the dialog, and a file that is no longer there
    // raises neither the overwrite question nor the one about changes on disk.
    void saveWithFileShowsNoDialog()
    {
        const QString file = env->path("gone.sav"); // deleted meanwhile: written anew all the same
        frmNote *note = changedNoteWithFile(file);
        note->setText("x");
        QVERIFY(note->mnuFileSave_Click());
        QVERIFY(env->dialogs.shown().empty());
        QVERIFY(env->boxes.shown().empty());
        QCOMPARE(note->windowTitle(), QStringLiteral("1 gone.sav - Saved"));
        // The CR LF before the x ends the last line of the head, so this also shows that the text
        // is exactly one line.
        QVERIFY(TestEnv::readFile(file).endsWith("\r\nx\r\n"));
    }

    void saveAsToTheSameFileAsks()
    {
        const QString file = env->path("a.sav");
        QVERIFY(TestEnv::writeFile(file, "old"));
        frmNote *note = changedNoteWithFile(file);
        const QString tag = note->Tag();
        env->dialogs.answerFile(file);
        // The dialog accepts the path first and the question comes after it, so refusing to
        // overwrite has to undo nothing: Tag, caption and file are compared with their state
        // before the call.
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->mnuFileSaveAs_Click());
        QCOMPARE(env->dialogs.shown().at(0).filename, file); // the file the note has
        const auto &box = env->boxes.shown().at(0);
        QCOMPARE(box.text, file + " already exists, would you like to overwrite it?");
        QCOMPARE(box.title, QStringLiteral("Overwrite?"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(note->Tag(), tag);
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
        QCOMPARE(TestEnv::readFile(file), QByteArray("old"));

        env->dialogs.answerFile(file);
        env->boxes.answer(MsgAnswer::Yes);
        QVERIFY(note->mnuFileSaveAs_Click());
        // The old content had no marker line, so finding it at the start shows that the file was
        // replaced and not appended to.
        QVERIFY(TestEnv::readFile(file).startsWith(notebytes::kMarkerLine));
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav - Saved"));
    }

    // A path with no file behind it is written straight away; no box is queued or expected.
    void overwriteQuestionOnlyForAnExistingFile()
    {
        QDir(env->programFolder()).mkdir("folder.sav");
        frmNote *note = newNote();
        env->dialogs.answerFile(env->path("new.sav"));
        QVERIFY(note->mnuFileSaveAs_Click());
        QVERIFY(env->boxes.shown().empty());
        QCOMPARE(env->dialogs.shown().at(0).filename, QStringLiteral("Note1")); // no file yet: the note name
    }

    // zDoConfirmSave offers exactly the name it is given, even an empty one, unlike Save As, which
    // falls back on the note name when there is no file.
    void confirmedSaveSuggestions()
    {
        const QString file = env->path("b.sav");
        QVERIFY(TestEnv::writeFile(file, "old"));
        frmNote *withFile = changedNoteWithFile(file);
        env->dialogs.answerFile(file);
        env->boxes.answer(MsgAnswer::Yes);
        QVERIFY(withFile->zDoConfirmSave(file));
        QCOMPARE(env->dialogs.shown().at(0).filename, file);
        QCOMPARE(env->boxes.shown().size(), size_t(1)); // the overwrite question

        frmNote *withoutFile = newNote();
        env->dialogs.answerCancel();
        QVERIFY(!withoutFile->zDoConfirmSave(QString()));
        // This is the second dialog of the test, hence index 1. The empty argument must reach it
        // unchanged.
        QCOMPARE(env->dialogs.shown().at(1).filename, QString());
        QCOMPARE(withoutFile->windowTitle(), QStringLiteral("2"));
    }

    void captionAfterSave_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title") << "Shopping"
                               << "5 Shopping - SHOP.SAV - Saved";
        QTest::newRow("no title") << ""
                                  << "5 SHOP.SAV - Saved";
        // The number and one space are followed by the three spaces of the title and then the file
        // name, without " - ". A title of blanks is kept in the caption but gets no separator.
        QTest::newRow("spaces only") << "   "
                                     << "5    SHOP.SAV - Saved";
        QTest::newRow("title with spaces") << "Weekend shopping list"
                                           << "5 Weekend shopping list - SHOP.SAV - Saved";
    }
    void captionAfterSave()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        // Four notes come first, so the note under test is number 5, as the expected captions and
        // the name in the Tag say.
        for (int i = 0; i < 4; ++i)
            newNote();
        frmNote *note = newNote();
        // Title and date are set but the path is empty, so Save has to ask for a file and must
        // carry the other two words over into the new Tag.
        note->setTag(QStringLiteral("\"Note5\" \"%1\" \"\" \"\" \"03/18/96\"").arg(title));
        const QString file = env->path("SHOP.SAV");
        env->dialogs.answerFile(file);
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(note->windowTitle(), caption);
        // Both values go into a single arg call, which fills the places in one pass, so a percent
        // sign in the first value could not be taken for a place of the second.
        QCOMPARE(note->Tag(), QStringLiteral("\"Note5\" \"%1\" \"%2\" \"Saved\" \"03/18/96\"").arg(title, file));
        // The title goes into the file as it is, blanks included, even where the caption treats it
        // as no title.
        QVERIFY(TestEnv::readFile(file).contains("\r\n[HEADER] " + title.toUtf8() + "\r\n[DATESPECIFIC] 03/18/96\r\n"));
    }

    void failingWrite_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no such folder/x.sav";
        QTest::newRow("below a regular file") << "plain/x.sav";
        QTest::newRow("target is a folder") << "folder.sav";
    }
    // A failed Save As must leave the note tied to its earlier file. The note is first saved to
    // good.sav, then changed, and every sign of that state is compared after the failure.
    void failingWrite()
    {
        QFETCH(QString, target);
        // Root ignores file permissions, so these are failures root meets too.
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        QDir(env->programFolder()).mkdir("folder.sav");
        const QString good = env->path("good.sav");
        frmNote *note = newNote();
        QTest::keyClicks(note->TName, "keep me");
        env->dialogs.answerFile(good);
        QVERIFY(note->mnuFileSave_Click());
        const QByteArray saved = TestEnv::readFile(good);
        // Typing after the save empties the state word and takes " - Saved" off the caption, so a
        // failed save that wrongly marked the note as saved would be seen.
        QTest::keyClicks(note->TName, "!");
        const QString tag = note->Tag();
        const QString caption = note->windowTitle();
        QCOMPARE(caption, QStringLiteral("1 good.sav"));

        const QString bad = env->path(target);
        env->dialogs.answerFile(bad);
        // One Ok is all that is queued: even the row whose target is a folder goes straight to the
        // failure message without an overwrite question.
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSaveAs_Click());
        QCOMPARE(note->Tag(), tag);
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(TestEnv::readFile(good), saved);
        const auto &box = env->boxes.shown().at(0);
        // Only the beginning is compared, because the reason that follows differs between the
        // rows.
        QVERIFY2(box.text.startsWith("Note 1 could not be saved to " + bad + ".\r\n\r\n" + bad + ": "),
                 qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Not saved"));
        const QByteArray log = TestEnv::readFile(strLogFile);
        QVERIFY2(log.contains("   Bad call in 'zDoSave'. Error (75) : " + bad.toUtf8() + ": "), log.constData());
        // One row's target is a folder that does exist, so the test asks for a regular file and
        // not just for existence.
        QVERIFY(!QFileInfo(bad).isFile());
    }

    // Answering Yes means "close once it is saved". When the save fails the close has to be
    // refused, or the text would be lost with the window.
    void closeQuestionThenFailingSaveKeepsTheNote()
    {
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        frmNote *note = changedNoteWithFile(env->path("plain/x.sav"));
        note->setText("precious");
        // Two answers for one close: Yes to the save question, then Ok to the failure message.
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok); // could not be saved
        QVERIFY(!note->close());
        QCOMPARE(notes().size(), size_t(1));
        QVERIFY(note->isVisible());
        QCOMPARE(int(wNoteCount), 1);

        // Shutdown stops there too: the program stays with the note open.
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!tool->close());
        QVERIFY(tool->isVisible());
        QCOMPARE(notes().size(), size_t(1));
        // The toolbar position is stored when shutdown goes through. An empty value here shows
        // that the refused shutdown stopped before that step.
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Top"), QString());
        QCOMPARE(note->Text(), QStringLiteral("precious"));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<int>("countAfter");
        QTest::newRow("saved note") << "saved" << -1 << 0;
        // A new note with no file and no changes closes without a question.
        QTest::newRow("never saved") << "new" << -1 << 0;
        QTest::newRow("changed, Yes") << "changed" << int(MsgAnswer::Yes) << 0;
        // After No the count stays at 2 although no note is open, while in the other rows closing
        // the last note sets it back to 0.
        QTest::newRow("changed, No keeps the count") << "changed" << int(MsgAnswer::No) << 2;
    }
    void closing()
    {
        QFETCH(QString, state);
        QFETCH(int, answer);
        QFETCH(int, countAfter);
        newNote();
        const QString file = env->path("c.sav");
        frmNote *note = state == "new" ? newNote() : changedNoteWithFile(file);
        // The state word now says Saved while the caption set further down does not, and no
        // question is expected: the Tag decides, not the caption.
        if (state == "saved")
            note->setTag(QStringLiteral("\"Note2\" \"\" \"%1\" \"Saved\" \"\"").arg(file));
        // Closing note 1 while note 2 is open must not lower the count, or the next new note would
        // get the number 2 a second time.
        QVERIFY(noteAt(0)->close()); // not the last note: the count goes on
        QCOMPARE(int(wNoteCount), 2);
        // A title and file name in the caption must not find their way into the question, which
        // speaks of "Note 2" alone.
        note->setWindowTitle("2 Groceries - c.sav");
        if (answer >= 0)
            env->boxes.answer(MsgAnswer(answer));
        QVERIFY(note->close());
        QCOMPARE(env->boxes.shown().size(), size_t(answer >= 0 ? 1 : 0));
        if (answer >= 0) {
            const auto &box = env->boxes.shown().at(0);
            QCOMPARE(box.text, QStringLiteral("Note 2 is not saved, save before exit?"));
            QCOMPARE(box.title, QStringLiteral("Save?"));
            // No drops the text: Escape and the close box answer Cancel.
            QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
            QCOMPARE(box.icon, MsgIcon::Question);
            QCOMPARE(box.owner, note);
        }
        // The file was not created by the setup, so it can exist only where Yes led to a save.
        QCOMPARE(QFile::exists(file), answer == int(MsgAnswer::Yes));
        QCOMPARE(int(wNoteCount), countAfter);
        QCOMPARE(notes().size(), size_t(0));
    }

    void shutdownAsksLastOpenedFirst()
    {
        frmNote *first = changedNoteWithFile(env->path("one.sav"));
        frmNote *second = changedNoteWithFile(env->path("two.sav"));
        // Different answers tell the notes apart: No belongs to note 2 and Yes to note 1, so just
        // one.sav may appear on disk.
        env->boxes.answer(MsgAnswer::No);
        env->boxes.answer(MsgAnswer::Yes);
        // Read before closing, while the window still has its place on the screen, to compare with
        // what shutdown stores.
        const QString top = QString::number(platform::zWinTop(tool));
        QVERIFY(tool->close());
        QCOMPARE(env->boxes.shown().at(0).text, QStringLiteral("Note 2 is not saved, save before exit?"));
        QCOMPARE(env->boxes.shown().at(1).text, QStringLiteral("Note 1 is not saved, save before exit?"));
        // Each question stands over the note it asks about, not over the toolbar window.
        QCOMPARE(env->boxes.shown().at(0).owner, second);
        QCOMPARE(env->boxes.shown().at(1).owner, first);
        QVERIFY(QFile::exists(env->path("one.sav")));
        QVERIFY(!QFile::exists(env->path("two.sav")));
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Top"), top);
    }

    // A note's save dialog and questions stand over the note even when a toolbar window's
    // command runs them; the toolbar window's own dialogs and boxes stand over it.
    void boxesStandOverTheirWindow()
    {
        frmNote *first = changedNoteWithFile(env->path("one.sav"));
        frmNote *second = changedNoteWithFile(env->path("two.sav"));
        // The file must exist for the first save to reach the overwrite question, which is the box
        // whose owner is checked.
        QVERIFY(TestEnv::writeFile(env->path("two.sav"), "old"));
        env->dialogs.answerFile(env->path("two.sav"));
        env->boxes.answer(MsgAnswer::No); // overwrite?
        env->dialogs.answerCancel();
        // The command goes through the notes from the last opened to the first. Refusing the
        // overwrite for the second note does not stop it: the first note still gets its dialog,
        // which is cancelled.
        tool->mnuPopSaveConfirm->trigger();
        env->dialogs.answerCancel();
        tool->mnuPopDel->trigger();
        env->boxes.answerCancel();
        tool->mnuOpenPopDate->trigger();
        // By now three commands have run: dialogs 0 and 1 belong to the notes and dialog 2 to the
        // delete command, while box 0 is the overwrite question and box 1 the date prompt.
        const auto &dialogs = env->dialogs.shown();
        const auto &boxes = env->boxes.shown();
        QCOMPARE(dialogs.size(), size_t(3));
        QCOMPARE(dialogs[0].owner, second);
        QCOMPARE(dialogs[1].owner, first);
        QCOMPARE(dialogs[2].owner, tool.data());
        QCOMPARE(boxes.size(), size_t(2));
        QCOMPARE(boxes[0].title, QStringLiteral("Overwrite?"));
        QCOMPARE(boxes[0].owner, second);
        QCOMPARE(boxes[1].title, QStringLiteral("Date"));
        QCOMPARE(boxes[1].owner, tool.data());
    }

    void openNoteFile()
    {
        // Two open notes give the opened one number 3 and the third place in the cascade, so both
        // are tested away from their starting values.
        newNote();
        newNote();
        const QString file = env->path("shopping.sav");
        QVERIFY(TestEnv::writeFile(file, kShopping));
        tool->zDoOpen(file);
        QCOMPARE(notes().size(), size_t(3));
        frmNote *note = noteAt(2);
        QCOMPARE(note->windowTitle(), QStringLiteral("3 Shopping - shopping.sav - Saved"));
        QCOMPARE(note->Tag(), QStringLiteral("\"Note3\" \"Shopping\" \"%1\" \"Saved\" \"03/18/96\"").arg(file));
        QCOMPARE(note->Text(), QStringLiteral("Milk\nBread"));
        QCOMPARE(note->FontName(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(note->FontSize(), 8.0f);
        // The third note stands at 3315 twips from the left and 3705 from the top. The sums are
        // made in twips and converted once, so no rounding builds up from step to step.
        QCOMPARE(note->frameGeometry().topLeft(),
                 QPoint(platform::zTwipsToPx(2715 + 300 + 300), platform::zTwipsToPx(2205 + 1200 + 300)));
        QVERIFY(note->isVisible());

        // Saved again unchanged, the file is the same byte for byte.
        QVERIFY(note->mnuFileSave_Click());
        // Reading and writing must be exact opposites; a title, date or font line rewritten in
        // another form would show here.
        QCOMPARE(TestEnv::readFile(file), kShopping);
    }

    // One file may have one note. Opening it again restores the minimized window and makes no
    // second note, so the count stays at 1.
    void openTheOpenFileAgainBringsItForward()
    {
        const QString file = env->path("Shop.sav");
        QVERIFY(TestEnv::writeFile(file, kShopping));
        tool->zDoOpen(file);
        frmNote *note = noteAt(0);
        note->showMinimized();
        // The path text differs from the one in the Tag, so comparing the two as plain strings
        // would open a second note.
        tool->zDoOpen(env->programFolder() + "/./Shop.sav"); // the same file by another path
        QCOMPARE(notes().size(), size_t(1));
        QVERIFY(!note->isMinimized());
        QCOMPARE(int(wNoteCount), 1);

        // Names that differ in letter case are different files here, and both open.
        QVERIFY(TestEnv::writeFile(env->path("SHOP.SAV"), kShopping));
        tool->zDoOpen(env->path("SHOP.SAV"));
        QCOMPARE(notes().size(), size_t(2));
    }

    void openRefusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("report"); // empty: nothing shown
        // The second line looks like part of a head, but the first is not the marker line. Such a
        // file is passed over in silence, without a box.
        QTest::newRow("not a note file") << QByteArray("hello\r\n[HEADER] x\r\n") << "";
        QTest::newRow("empty file") << QByteArray() << "Bad call in 'zDoOpen'. Error (62) : Input past end of file";
        // Everything before the font line can be read, so the refusal comes in the middle of
        // opening, and the checks on count and position show that no trace of it stays.
        QTest::newRow("font size no number") << notebytes::zNoteFile({.title = std::nullopt,
                                                                      .date = std::nullopt,
                                                                      .font = "\"Arial\" \"big\" \"False\" \"False\"",
                                                                      .text = {"x"}})
                                             << "Bad call in 'zDoOpen'. Error (13) : Type mismatch";
    }
    void openRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        // One note is open beforehand, so a refused open that leaves an extra note, or sets the
        // count back to 0, gives a number other than 1.
        tool->PicNew_Click();
        const QString file = env->path("x.sav");
        QVERIFY(TestEnv::writeFile(file, bytes));
        if (!report.isEmpty())
            env->boxes.answer(MsgAnswer::Ok);
        tool->zDoOpen(file);
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(int(wNoteCount), 1);
        // 3505 is the value that goes with a single open note. A refused file must not move on the
        // place of the next one.
        QCOMPARE(tool->lNoteTop, 2205 + 1300);
        QCOMPARE(env->boxes.shown().size(), size_t(report.isEmpty() ? 0 : 1));
        if (!report.isEmpty()) {
            QCOMPARE(env->boxes.shown().at(0).text, report);
            QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Lumvik 1.0 - 32 bit"));
            QVERIFY(TestEnv::readFile(strLogFile).contains("   " + report.toUtf8() + "\r\n"));
        }
    }

    void openMissingFileIsReported()
    {
        env->boxes.answer(MsgAnswer::Ok);
        tool->zDoOpen(env->path("nowhere.sav"));
        // An error number and the name of the failing call are enough here; the wording after them
        // is left open.
        QVERIFY(env->boxes.shown().at(0).text.startsWith("Bad call in 'zDoOpen'. Error (53) : "));
        QVERIFY(notes().empty());
    }

    void fontFailureMessage_data()
    {
        QTest::addColumn<QByteArray>("fontLine");
        QTest::addColumn<int>("messages");
        // The explicit QByteArray is needed because a plain string literal in a test row is stored
        // as a QString and would not match the column's type.
        QTest::newRow("unusable size (set twice)") << QByteArray("\"Arial\" \"-5\" \"False\" \"False\"") << 2;
        QTest::newRow("bold neither True nor False") << QByteArray("\"Arial\" \"10\" \"maybe\" \"False\"") << 1;
    }
    void fontFailureMessage()
    {
        QFETCH(QByteArray, fontLine);
        QFETCH(int, messages);
        const QString file = env->path("f.sav");
        QVERIFY(TestEnv::writeFile(file, notebytes::zNoteFile({.title = "t", .font = fontLine, .text = {"text"}})));
        // The message names MS Sans Serif at 8 with bold False, not the Arial, size or bold word
        // of the file, so a font line that fails is not reported with its own values.
        const QString expected =
            "Monday, March 18, 1996, 14:05:09   There was an error setting up the fonts.\r\n\r\n"
            "Font Name : MS Sans Serif\r\nFont Size : 8\r\nFont Bold : False\r\nFont Italic : False";
        int loggedBeforeShown = 0;
        // The hook runs while the box is being shown, before the answer is given, so it can see
        // whether the message had reached the log by then. It counts into a local variable and is
        // meant for the boxes of this test.
        env->boxes.onShow = [&](const auto &box) {
            if (TestEnv::readFile(strLogFile).contains(box.text.toUtf8()))
                ++loggedBeforeShown;
        };
        for (int i = 0; i < messages; ++i)
            env->boxes.answer(MsgAnswer::Ok);
        tool->zDoOpen(file);
        QCOMPARE(env->boxes.shown().size(), size_t(messages));
        for (const auto &box : env->boxes.shown()) {
            QCOMPARE(box.text, expected);
            QCOMPARE(box.title, QStringLiteral("Lumvik 1.0 - 32 bit"));
            QCOMPARE(box.buttons, MsgButtons::OkOnly);
        }
        QCOMPARE(loggedBeforeShown, messages);
        // Unlike a size that is no number at all, these font lines do not stop the open: the note
        // is there with its text.
        QCOMPARE(notes().size(), size_t(1)); // the open went on
        QCOMPARE(noteAt(0)->Text(), QStringLiteral("text"));
    }

    // The words of the Tag are enclosed in plain quotes, so a quote inside the title or date would
    // end its word early and shift the later ones. Such quotes become U+201D when the file is
    // opened.
    void quoteInTitleKeepsTheTag()
    {
        const QString file = env->path("q.sav");
        QVERIFY(TestEnv::writeFile(file,
                                   notebytes::zNoteFile({.title = "The \"big\" day", .date = "1\"2", .text = {"x"}})));
        tool->zDoOpen(file);
        frmNote *note = noteAt(0);
        const QString title = QStringLiteral("The \u201Dbig\u201D day");
        QCOMPARE(note->Tag(), QStringLiteral("\"Note1\" \"%1\" \"%2\" \"Saved\" \"1\u201D2\"").arg(title, file));
        QCOMPARE(note->windowTitle(), "1 " + title + " - q.sav - Saved");
        // Typing rewrites the Tag to empty the state word. The other four must come through
        // unchanged, which fails if the words are split in the wrong place.
        QTest::keyClicks(note->TName, "y");
        QCOMPARE(note->Tag(), QStringLiteral("\"Note1\" \"%1\" \"%2\" \"\" \"1\u201D2\"").arg(title, file));
    }

    void textSurvivesSaveAndOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Milk\nBread";
        // A text ending in a break has an empty last line, so its file ends in two CR LF pairs,
        // and just one of them may be dropped on reading.
        QTest::newRow("trailing line break") << "Milk\n";
        QTest::newRow("empty") << "";
        // Lines that look like the head are ordinary text once the text has begun; the reader must
        // not take them for a title, a font or a second start.
        QTest::newRow("marker words in the text")
            << "[HEADER] x\nMeeting [HEADER] notes\n[FONTDATA] \"a\"\n" + QString(notebytes::kMarker);
        // The euro sign and the last two characters have no Latin-1 byte, so this text cannot be
        // stored with one byte per character.
        QTest::newRow("accents and beyond") << "Caf\u00e9 \u20ac 5\nZ\u00fcrich \u2013 \u6771\u4eac";
    }
    void textSurvivesSaveAndOpen()
    {
        QFETCH(QString, text);
        frmNote *note = newNote();
        note->setText(text);
        const QString file = env->path("round.sav");
        env->dialogs.answerFile(file);
        QVERIFY(note->mnuFileSave_Click());
        // The note is closed so that opening has to read the file; with the note still open,
        // zDoOpen would just bring it forward. No answer is queued, because a saved note closes
        // unasked.
        QVERIFY(note->close());
        tool->zDoOpen(file);
        QCOMPARE(noteAt(0)->Text(), text);
    }

    void bigFileIsRefused()
    {
        QFile big(env->path("big.sav"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // A genuine head comes first, so the file is refused for its size and not for its
        // beginning.
        QVERIFY(big.write(kHead) == kHead.size());
        QVERIFY(big.resize(50 * 1024 * 1024)); // sparse: 50 MB on paper, nothing on the disk
        big.close();
        env->boxes.answer(MsgAnswer::Ok);
        tool->zDoOpen(env->path("big.sav"));
        QVERIFY(notes().empty());
        const auto &box = env->boxes.shown().at(0);
        QCOMPARE(box.text,
                 env->path("big.sav") + " is not opened: it holds 50 MB, and a note file may hold at most 16 MB.");
        QCOMPARE(box.buttons, MsgButtons::OkOnly);
    }

    void fullDiskKeepsTheOldFile()
    {
        frmNote *note = open("a.sav", kHead + "old text\r\n");
        QVERIFY(note);
        QTest::keyClicks(note->TName, "new ");
        const QString tag = note->Tag();
        // The disk becomes full only after the file was opened, so the save is the one step that
        // meets it.
        platform::services().diskWrite = platform::zFullDisk(20);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSave_Click());
        // The reason, not what cancelling the write puts in its place.
        const QString path = env->path("a.sav");
        QCOMPARE(env->boxes.shown().at(0).text,
                 "Note 1 could not be saved to " + path + ".\r\n\r\n" + path + ": No space left on device");
        // The old content is complete although the write had begun, so a save must not cut the
        // existing file short before the new bytes are all stored.
        QCOMPARE(TestEnv::readFile(path), kHead + "old text\r\n");
        QCOMPARE(note->Tag(), tag);
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
        // No partly written file may stay beside the old one. QDir sorts without regard to letter
        // case by default, which puts a.sav before Lumvik.log, and the extra parentheses keep the
        // comma in the list from splitting the macro's arguments.
        QCOMPARE(QDir(env->programFolder()).entryList(QDir::Files), (QStringList{"a.sav", "Lumvik.log"}));
    }

    void programFolderRemovedWhileRunning()
    {
        frmNote *note = open("a.sav", kHead + "old text\r\n");
        QVERIFY(note);
        QTest::keyClicks(note->TName, "precious ");
        // The log lived in this folder as well, so the failure has to reach the user through the
        // box even with no folder for the log.
        QVERIFY(QDir(env->programFolder()).removeRecursively());
        const QString path = env->path("a.sav");
        const QString message =
            "Note 1 could not be saved to " + path + ".\r\n\r\n" + path + ": No such file or directory";
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().at(0).text, message);
        // Closing asks "Save?"; Yes fails the same way, and the note stays open with its text.
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->close());
        // Box 0 was the first failure and box 1 the "Save?" question, so the second failure is box
        // 2.
        QCOMPARE(env->boxes.shown().at(2).text, message);
        QCOMPARE(notes().size(), size_t(1));
        // Typing went in at the start of the text, where the cursor stands after a file is opened.
        QCOMPARE(note->Text(), QStringLiteral("precious old text"));
    }

    // Nothing is written when the dialog is cancelled or when overwriting is refused, and both
    // must return false so that a caller does not go on as if the note were stored.
    void saveAsAnswersNotSavedWhenNothingWasWritten()
    {
        tool->PicNew_Click();
        frmNote *note = notes().back();
        env->dialogs.answerCancel();
        QVERIFY(!note->mnuFileSaveAs_Click());
        QVERIFY(TestEnv::writeFile(env->path("taken.sav"), "taken"));
        env->dialogs.answerFile(env->path("taken.sav"));
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->zDoConfirmSave(QString()));
        QCOMPARE(TestEnv::readFile(env->path("taken.sav")), QByteArray("taken"));
    }

    void pathIsKeptAsChosen_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("saved as \"trail \"") << false;
        QTest::newRow("opened from \"trail \"") << true;
    }
    void pathIsKeptAsChosen()
    {
        QFETCH(bool, opened);
        const QString trail = env->path("trail ");
        // The same name without the trailing space belongs to another file. Trimming the path
        // anywhere on the way would overwrite it or raise a question that has no answer queued.
        QVERIFY(TestEnv::writeFile(env->path("trail"), "another file"));
        frmNote *note = nullptr;
        if (opened) {
            note = open("trail ", kHead + "t\r\n");
        } else {
            tool->PicNew_Click();
            note = notes().back();
            env->dialogs.answerFile(trail);
            QVERIFY(note->mnuFileSave_Click());
        }
        QVERIFY(note);
        // The Tag must hold the space too, since the next save takes its path from there without a
        // dialog.
        QCOMPARE(note->zTagWord(TagWord::FilePath), trail);
        QTest::keyClicks(note->TName, "more");
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("trail")), QByteArray("another file"));
        QVERIFY(TestEnv::readFile(trail).contains("more"));
    }

    // Each character of this text fits in Latin-1, so a new note stores one byte for each: E9 for
    // the accented letter and A0 for the no-break space.
    void newNoteKeepsTodaysEncoding()
    {
        tool->PicNew_Click();
        frmNote *note = notes().back();
        note->setText(QStringLiteral("caf\u00e9 10\u00a0EUR"));
        env->dialogs.answerFile(env->path("n.sav"));
        QVERIFY(note->mnuFileSave_Click());
        // The literal is split because a hex escape takes in as many hex digits as follow, and the
        // E of EUR would become part of the escape after A0.
        QVERIFY(TestEnv::readFile(env->path("n.sav"))
                    .endsWith("\r\ncaf\xE9 10\xA0"
                              "EUR\r\n"));
    }

    // What a note file holds comes back from a save byte for byte, whatever is in it.
    void oddFilesSaveBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("no-break space") << kHead + "10\xA0"
                                                   "EUR\r\n"
                                        << kHead + "10\xA0"
                                                   "EUR\r\n";
        // The accented letter would fit in the single byte E9, but the file used C3 A9. The note
        // has to remember the file's encoding, as the text alone does not tell which one it was.
        QTest::newRow("UTF-8 with Latin-1 letters only") << kHead + "caf\xC3\xA9\r\n" << kHead + "caf\xC3\xA9\r\n";
        QTest::newRow("UTF-8 no-break space") << kHead + "10\xC2\xA0"
                                                         "EUR\r\n"
                                              << kHead + "10\xC2\xA0"
                                                         "EUR\r\n";
        // E9 before a space and C3 before a CR are not valid UTF-8, so the file must be kept as
        // single bytes and not have them replaced.
        QTest::newRow("invalid UTF-8") << kHead + "caf\xE9 \xC3\r\n" << kHead + "caf\xE9 \xC3\r\n";
        // The length 6 is given because a QByteArray made from a plain literal would end at the
        // first NUL.
        QTest::newRow("NUL bytes") << kHead + QByteArray("a\0b\0\r\n", 6) << kHead + QByteArray("a\0b\0\r\n", 6);
        // The mark stands before the marker line, so it has to be skipped for the file to count as
        // a note, and then put back on saving.
        QTest::newRow("leading byte order mark") << "\xEF\xBB\xBF" + kHead + "text\r\n"
                                                 << "\xEF\xBB\xBF" + kHead + "text\r\n";
        QTest::newRow("U+2029 in the text") << kHead + "one\xE2\x80\xA9two\r\n" << kHead + "one\xE2\x80\xA9two\r\n";
        QTest::newRow("byte order mark and U+2029") << "\xEF\xBB\xBF" + kHead + "\xE2\x80\xA9\xE2\x80\xA9\r\n"
                                                    << "\xEF\xBB\xBF" + kHead + "\xE2\x80\xA9\xE2\x80\xA9\r\n";
        // Lines ended by CR alone are lines all the same; they are written back with CR LF.
        QTest::newRow("only CR line ends")
            << QByteArray(kHead).replace("\r\n", "\r") + "one\rtwo\r" << kHead + "one\r\ntwo\r\n";
    }
    void oddFilesSaveBackTheSame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        frmNote *note = open("odd.sav", bytes);
        QVERIFY(note);
        QCOMPARE(savedBack(note), saved);
    }

    // U+2029 in a note's text is one of the text area's line breaks while the note is open, and
    // goes back to the file as U+2029 whatever is edited around it, also by Undo and a paste.
    void paragraphSeparatorSurvivesEditing_data()
    {
        // Positions in "one", separator, "two", break, "three": the separator is at 3, so 4 is
        // right after it; the break is at 7, so 8 is the start of "three".
        QTest::addColumn<int>("at");           // where the cursor goes; -1: the end
        QTest::addColumn<QString>("keys");     // R: Return, B: Backspace, Z: Ctrl+Z, P: paste the clipboard
        QTest::addColumn<QByteArray>("saved"); // the text part of the file
        // Kept as a separate value, which also prevents a letter such as the b in "bone" from
        // being read as part of the last hex escape.
        const QByteArray ps = "\xE2\x80\xA9";
        QTest::newRow("a line added at the end") << -1 << "R"
                                                 << "one" + ps + "two\r\nthree\r\n\r\n";
        QTest::newRow("a line break typed before it") << 1 << "R"
                                                      << "o\r\nne" + ps + "two\r\nthree\r\n";
        QTest::newRow("a line break typed after it") << 5 << "R"
                                                     << "one" + ps + "t\r\nwo\r\nthree\r\n";
        // The new break lands between the separator and "two". The two breaks now stand side by
        // side, and each must still be written in its own form.
        QTest::newRow("a line break typed right after it") << 4 << "R"
                                                           << "one" + ps + "\r\ntwo\r\nthree\r\n";
        QTest::newRow("the separator itself deleted") << 4 << "B" << QByteArray("onetwo\r\nthree\r\n");
        // Undo brings back a break in the text area; it has to return as U+2029 and not as a
        // common line end.
        QTest::newRow("the separator deleted, then Undo") << 4 << "BZ"
                                                          << "one" + ps + "two\r\nthree\r\n";
        QTest::newRow("the line break after it deleted") << 8 << "B"
                                                         << "one" + ps + "twothree\r\n";
        // The clipboard holds a, U+2029 and b, so the pasted separator must be kept as well as the
        // one already in the note.
        QTest::newRow("a separator pasted") << 0 << "P"
                                            << "a" + ps + "bone" + ps + "two\r\nthree\r\n";
    }
    void paragraphSeparatorSurvivesEditing()
    {
        QFETCH(int, at);
        QFETCH(QString, keys);
        QFETCH(QByteArray, saved);
        frmNote *note = open("ps.sav", kHead + "one\xE2\x80\xA9two\r\nthree\r\n");
        QVERIFY(note);
        // textCursor gives a copy; moving it has no effect on the text area until it is handed
        // back with setTextCursor.
        QTextCursor cursor = note->TName->textCursor();
        if (at < 0)
            cursor.movePosition(QTextCursor::End);
        else
            cursor.setPosition(at);
        note->TName->setTextCursor(cursor);
        for (const QChar key : keys) {
            if (key == u'R') {
                QTest::keyClick(note->TName, Qt::Key_Return);
            } else if (key == u'B') {
                QTest::keyClick(note->TName, Qt::Key_Backspace);
            } else if (key == u'Z') {
                QTest::keyClick(note->TName, Qt::Key_Z, Qt::ControlModifier);
            } else {
                // The clipboard takes ownership of the data with setMimeData, so it must not be
                // deleted here.
                auto *data = new QMimeData;
                data->setText(QStringLiteral("a\u2029b"));
                QGuiApplication::clipboard()->setMimeData(data);
                note->TName->paste();
            }
        }
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("ps.sav")), kHead + saved);
    }

    void fileChangedOnDiskIsNotOverwrittenUnasked()
    {
        frmNote *note = open("shared.sav", kHead + "mine\r\n");
        QVERIFY(note);
        const QByteArray theirs = kHead + "theirs, written by another program\r\n";
        // The file is rewritten behind the note's back, with a different length, after the note
        // has recorded its state on opening.
        QVERIFY(TestEnv::writeFile(env->path("shared.sav"), theirs));
        QTest::keyClicks(note->TName, "+");
        const QString tag = note->Tag();

        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->mnuFileSave_Click());
        const auto box = env->boxes.shown().at(0);
        QCOMPARE(box.text, env->path("shared.sav") +
                               " has been changed by another program since this note was opened or last saved."
                               " Overwrite it with this note?");
        QCOMPARE(box.title, QStringLiteral("Changed on disk"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(TestEnv::readFile(env->path("shared.sav")), theirs);
        QCOMPARE(note->Tag(), tag);

        // Closing asks "Save?"; Yes, then No to overwriting: the note stays open, unsaved.
        env->boxes.answer(MsgAnswer::Yes);
        // A refused overwrite counts as a failed save, so the close is refused as well and the
        // text is not lost.
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->close());
        QCOMPARE(notes().size(), size_t(1));

        env->boxes.answer(MsgAnswer::Yes);
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("shared.sav")), kHead + "+mine\r\n");
        // Its own save is no change by someone else.
        QTest::keyClicks(note->TName, "+");
        // No answer is queued for this save. The note must have recorded the file's new state
        // after its own write, or it would now ask about its own change; the total stays at 4.
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().size(), size_t(4));
    }

    void sameSizeSameTimeChangeIsNoticed()
    {
        frmNote *note = open("shared.sav", kHead + "mine\r\n");
        QVERIFY(note);
        const QByteArray path = platform::zPathBytes(env->path("shared.sav"));
        struct stat before {};
        // The times are read before the other write, since that write changes them.
        QVERIFY(::stat(path.constData(), &before) == 0);
        // Another program writes as many bytes and puts the time back, as a copy that keeps times does.
        QVERIFY(TestEnv::writeFile(env->path("shared.sav"), kHead + "MINE\r\n"));
        // utimensat expects the access time first and the modification time second. The path is
        // absolute, so the directory argument has no influence.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
        // These two checks guard the setup: if size or time differed, the question would appear
        // for that reason and the test would prove nothing. With both equal, the change has to be
        // noticed by something else.
        QCOMPARE(frmNote::zFileStampOf(env->path("shared.sav")).size, note->zFileStamp().size);
        QCOMPARE(frmNote::zFileStampOf(env->path("shared.sav")).modified, note->zFileStamp().modified);

        QTest::keyClicks(note->TName, "+");
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Changed on disk"));
        QCOMPARE(TestEnv::readFile(env->path("shared.sav")), kHead + "MINE\r\n");
    }

    // One bound for what is written and read: a note over it is not saved and stays open with
    // its text; one at it saves and opens again. 3-byte characters keep the text area's share small.
    void noteFileBound_data()
    {
        QTest::addColumn<qint64>("over"); // bytes past the bound the file would hold
        // The type is written out because the column holds qint64 and a plain 0 would be stored as
        // an int.
        QTest::newRow("at the bound: saved, and opens again") << qint64(0);
        QTest::newRow("one byte over: not saved, kept open") << qint64(1);
        QTest::newRow("twice the bound, as after pasting it into itself") << note::kMaxNoteFileBytes;
    }
    void noteFileBound()
    {
        QFETCH(qint64, over);
        frmNote *note = open("big.sav", kHead + "old\r\n");
        QVERIFY(note);
        const QString text = textOfFileSize(note, note::kMaxNoteFileBytes + over);
        note->setText(text);
        // Confirms that the built text hits the wanted size to the byte; otherwise the rows at the
        // bound and one byte over would not test the bound.
        QCOMPARE(qint64(note::zEncodeNote(note->zContent()).size()), note::kMaxNoteFileBytes + over);
        const QString path = env->path("big.sav");

        if (over == 0) {
            QVERIFY(note->mnuFileSave_Click());
            // A file of exactly the bound is allowed, and the reopening below shows that the
            // reader accepts the same size as the writer.
            QCOMPARE(QFileInfo(path).size(), note::kMaxNoteFileBytes);
            QVERIFY(note->close());
            tool->zDoOpen(path);
            QCOMPARE(notes().size(), size_t(1));
            QCOMPARE(notes().back()->Text(), text);
            return;
        }
        const QString tag = note->Tag();
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        // Sizes are rounded up to whole megabytes: one byte over gives 17, because "16 MB" would
        // read as if the note were within the limit. Twice the bound gives 32.
        QCOMPARE(env->boxes.shown().at(0).text, QString("Note 1 could not be saved to %1.\r\n\r\nThe note would hold "
                                                        "%2 MB, and a note file may hold at most 16 MB.")
                                                    .arg(path)
                                                    .arg(over == 1 ? 17 : 32));
        // The size is refused with the old file still whole, so the last good version survives a
        // note that has grown too large.
        QCOMPARE(TestEnv::readFile(path), kHead + "old\r\n");
        QCOMPARE(note->Tag(), tag);
        // Closing asks "Save?"; Yes fails the same way, and the note stays with its text.
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->close());
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(note->Text(), text);
    }
};

QTEST_MAIN(TestNoteSave)
#include "tst_notesave.moc"
