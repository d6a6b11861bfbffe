// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using Kind = platform::ScriptedDialogBackend::Kind;

namespace {
const QByteArray kShopping = notebytes::zNoteFile({.title = "Shopping", .date = "03/18/96", .text = {"Milk", "Bread"}});
}

class TestNoteSave : public ToolFixture {
    Q_OBJECT

private:
    // A note that was saved to a file and then changed.
    frmNote *changedNoteWithFile(const QString &file)
    {
        frmNote *note = newNote();
        note->setTag(QStringLiteral("\"Note%1\" \"\" \"%2\" \"\" \"\"").arg(wNoteCount).arg(file));
        note->setWindowTitle(QStringLiteral("%1 %2").arg(wNoteCount).arg(QFileInfo(file).fileName()));
        return note;
    }

private slots:
    void saveNeverSavedNote()
    {
        newNote();
        newNote();
        frmNote *note = newNote();
        QTest::keyClicks(note->TName, "Milk");
        const QString target = env->path("Note3"); // typed without ".sav": kept as typed
        env->dialogs.answerFile(target);
        QVERIFY(note->mnuFileSave_Click());
        const auto &shown = env->dialogs.shown().at(0);
        QCOMPARE(shown.kind, Kind::Save);
        QCOMPARE(shown.title, QStringLiteral("Save"));
        QCOMPARE(shown.filter, QStringLiteral("All files (*.*) | *.*|Save Files (*.sav) | *.sav"));
        QCOMPARE(int(shown.filterIndex), 2);
        QCOMPARE(shown.filename, QStringLiteral("Note3"));
        QCOMPARE(shown.initDir, env->programFolder());
        QCOMPARE(note->windowTitle(), QStringLiteral("3 Note3 - Saved"));
        QCOMPARE(note->Tag(), QStringLiteral("\"Note3\" \"\" \"%1\" \"Saved\" \"\"").arg(target));
        QCOMPARE(TestEnv::readFile(target), notebytes::zNoteFile({.text = {"Milk"}}));
        QVERIFY(!QFile::exists(target + ".sav"));
    }

    void cancelledDialogChangesNothing()
    {
        frmNote *note = newNote();
        env->dialogs.answerCancel();
        QVERIFY(!note->mnuFileSave_Click()); // not saved: a caller must not take it for saved
        QCOMPARE(note->windowTitle(), QStringLiteral("1"));
        QCOMPARE(note->Tag(), QStringLiteral("\"Note1\" \"\" \"\" \"\" \"\""));
        QCOMPARE(QDir(env->programFolder()).entryList(QDir::Files), QStringList{"Lumvik.log"});
    }

    void saveWithFileShowsNoDialog()
    {
        const QString file = env->path("gone.sav"); // deleted meanwhile: written anew all the same
        frmNote *note = changedNoteWithFile(file);
        note->setText("x");
        QVERIFY(note->mnuFileSave_Click());
        QVERIFY(env->dialogs.shown().empty());
        QVERIFY(env->boxes.shown().empty());
        QCOMPARE(note->windowTitle(), QStringLiteral("1 gone.sav - Saved"));
        QVERIFY(TestEnv::readFile(file).endsWith("\r\nx\r\n"));
    }

    void saveAsToTheSameFileAsks()
    {
        const QString file = env->path("a.sav");
        QVERIFY(TestEnv::writeFile(file, "old"));
        frmNote *note = changedNoteWithFile(file);
        const QString tag = note->Tag();
        env->dialogs.answerFile(file);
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
        QVERIFY(TestEnv::readFile(file).startsWith(notebytes::kMarkerLine));
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav - Saved"));
    }

    void overwriteQuestionOnlyForAnExistingFile()
    {
        QDir(env->programFolder()).mkdir("folder.sav");
        frmNote *note = newNote();
        env->dialogs.answerFile(env->path("new.sav"));
        QVERIFY(note->mnuFileSaveAs_Click());
        QVERIFY(env->boxes.shown().empty());
        QCOMPARE(env->dialogs.shown().at(0).filename, QStringLiteral("Note1")); // no file yet: the note name
    }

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
        QTest::newRow("spaces only") << "   "
                                     << "5    SHOP.SAV - Saved";
        QTest::newRow("title with spaces") << "Weekend shopping list"
                                           << "5 Weekend shopping list - SHOP.SAV - Saved";
    }
    void captionAfterSave()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        for (int i = 0; i < 4; ++i)
            newNote();
        frmNote *note = newNote();
        note->setTag(QStringLiteral("\"Note5\" \"%1\" \"\" \"\" \"03/18/96\"").arg(title));
        const QString file = env->path("SHOP.SAV");
        env->dialogs.answerFile(file);
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(note->Tag(), QStringLiteral("\"Note5\" \"%1\" \"%2\" \"Saved\" \"03/18/96\"").arg(title, file));
        QVERIFY(TestEnv::readFile(file).contains("\r\n[HEADER] " + title.toUtf8() + "\r\n[DATESPECIFIC] 03/18/96\r\n"));
    }

    void failingWrite_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no such folder/x.sav";
        QTest::newRow("below a regular file") << "plain/x.sav";
        QTest::newRow("target is a folder") << "folder.sav";
    }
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
        QTest::keyClicks(note->TName, "!");
        const QString tag = note->Tag();
        const QString caption = note->windowTitle();
        QCOMPARE(caption, QStringLiteral("1 good.sav"));

        const QString bad = env->path(target);
        env->dialogs.answerFile(bad);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSaveAs_Click());
        QCOMPARE(note->Tag(), tag);
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(TestEnv::readFile(good), saved);
        const auto &box = env->boxes.shown().at(0);
        QVERIFY2(box.text.startsWith("Note 1 could not be saved to " + bad + ".\r\n\r\n" + bad + ": "),
                 qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Not saved"));
        const QByteArray log = TestEnv::readFile(strLogFile);
        QVERIFY2(log.contains("   Bad call in 'zDoSave'. Error (75) : " + bad.toUtf8() + ": "), log.constData());
        QVERIFY(!QFileInfo(bad).isFile());
    }

    void closeQuestionThenFailingSaveKeepsTheNote()
    {
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        frmNote *note = changedNoteWithFile(env->path("plain/x.sav"));
        note->setText("precious");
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
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Top"), QString());
        QCOMPARE(note->Text(), QStringLiteral("precious"));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<int>("countAfter");
        QTest::newRow("saved note") << "saved" << -1 << 0;
        QTest::newRow("never saved") << "new" << -1 << 0;
        QTest::newRow("changed, Yes") << "changed" << int(MsgAnswer::Yes) << 0;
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
        if (state == "saved")
            note->setTag(QStringLiteral("\"Note2\" \"\" \"%1\" \"Saved\" \"\"").arg(file));
        QVERIFY(noteAt(0)->close()); // not the last note: the count goes on
        QCOMPARE(int(wNoteCount), 2);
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
        QCOMPARE(QFile::exists(file), answer == int(MsgAnswer::Yes));
        QCOMPARE(int(wNoteCount), countAfter);
        QCOMPARE(notes().size(), size_t(0));
    }

    void shutdownAsksLastOpenedFirst()
    {
        frmNote *first = changedNoteWithFile(env->path("one.sav"));
        frmNote *second = changedNoteWithFile(env->path("two.sav"));
        env->boxes.answer(MsgAnswer::No);
        env->boxes.answer(MsgAnswer::Yes);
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
        QVERIFY(TestEnv::writeFile(env->path("two.sav"), "old"));
        env->dialogs.answerFile(env->path("two.sav"));
        env->boxes.answer(MsgAnswer::No); // overwrite?
        env->dialogs.answerCancel();
        tool->zMenuEntry("mnuPopSaveConfirm")->trigger();
        env->dialogs.answerCancel();
        tool->zMenuEntry("mnuPopDel")->trigger();
        env->boxes.answerCancel();
        tool->zMenuEntry("mnuOpenPopDate")->trigger();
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
        QCOMPARE(note->frameGeometry().topLeft(),
                 QPoint(platform::zTwipsToPx(2715 + 300 + 300), platform::zTwipsToPx(2205 + 1200 + 300)));
        QVERIFY(note->isVisible());

        // Saved again unchanged, the file is the same byte for byte.
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(file), kShopping);
    }

    void openTheOpenFileAgainBringsItForward()
    {
        const QString file = env->path("Shop.sav");
        QVERIFY(TestEnv::writeFile(file, kShopping));
        tool->zDoOpen(file);
        frmNote *note = noteAt(0);
        note->showMinimized();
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
        QTest::newRow("not a note file") << QByteArray("hello\r\n[HEADER] x\r\n") << "";
        QTest::newRow("empty file") << QByteArray() << "Bad call in 'zDoOpen'. Error (62) : Input past end of file";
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
        tool->PicNew_Click();
        const QString file = env->path("x.sav");
        QVERIFY(TestEnv::writeFile(file, bytes));
        if (!report.isEmpty())
            env->boxes.answer(MsgAnswer::Ok);
        tool->zDoOpen(file);
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(int(wNoteCount), 1);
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
        QVERIFY(env->boxes.shown().at(0).text.startsWith("Bad call in 'zDoOpen'. Error (53) : "));
        QVERIFY(notes().empty());
    }

    void fontFailureMessage_data()
    {
        QTest::addColumn<QByteArray>("fontLine");
        QTest::addColumn<int>("messages");
        QTest::newRow("unusable size (set twice)") << QByteArray("\"Arial\" \"-5\" \"False\" \"False\"") << 2;
        QTest::newRow("bold neither True nor False") << QByteArray("\"Arial\" \"10\" \"maybe\" \"False\"") << 1;
    }
    void fontFailureMessage()
    {
        QFETCH(QByteArray, fontLine);
        QFETCH(int, messages);
        const QString file = env->path("f.sav");
        QVERIFY(TestEnv::writeFile(file, notebytes::zNoteFile({.title = "t", .font = fontLine, .text = {"text"}})));
        const QString expected =
            "Monday, March 18, 1996, 14:05:09   There was an error setting up the fonts.\r\n\r\n"
            "Font Name : MS Sans Serif\r\nFont Size : 8\r\nFont Bold : False\r\nFont Italic : False";
        int loggedBeforeShown = 0;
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
        QCOMPARE(notes().size(), size_t(1)); // the open went on
        QCOMPARE(noteAt(0)->Text(), QStringLiteral("text"));
    }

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
        QTest::keyClicks(note->TName, "y");
        QCOMPARE(note->Tag(), QStringLiteral("\"Note1\" \"%1\" \"%2\" \"\" \"1\u201D2\"").arg(title, file));
    }

    void textSurvivesSaveAndOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Milk\nBread";
        QTest::newRow("trailing line break") << "Milk\n";
        QTest::newRow("empty") << "";
        QTest::newRow("marker words in the text")
            << "[HEADER] x\nMeeting [HEADER] notes\n[FONTDATA] \"a\"\n" + QString(notebytes::kMarker);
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
        QVERIFY(note->close());
        tool->zDoOpen(file);
        QCOMPARE(noteAt(0)->Text(), text);
    }
};

QTEST_MAIN(TestNoteSave)
#include "tst_notesave.moc"
