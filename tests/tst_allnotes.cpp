// SPDX-License-Identifier: GPL-3.0-or-later
// Commands over all open notes: save all, close all, cascade, minimize and restore, delete a saved note.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace modCommon;
using platform::MsgAnswer;
using platform::WindowState;
using Kind = platform::ScriptedDialogBackend::Kind;

namespace {
const QByteArray kNote = notebytes::zNoteFile({.title = "Kept", .text = {"old text"}});

QStringList captions()
{
    QStringList found;
    for (frmNote *n : notes())
        found << n->windowTitle();
    return found;
}

QStringList boxTexts(const PlatformEnv &env)
{
    QStringList found;
    for (const auto &b : env.boxes.shown())
        found << b.title + '|' + b.text;
    return found;
}

QPoint placePx(int leftTwips, int topTwips)
{
    return QPoint(platform::zTwipsToPx(leftTwips), platform::zTwipsToPx(topTwips));
}
} // namespace

class TestAllNotes : public ToolFixture {
    Q_OBJECT

private:
    // Opened from its file, then changed: unsaved, with a file path.
    frmNote *changedNoteWithFile(const QString &strFile)
    {
        if (!QFileInfo::exists(strFile) && !TestEnv::writeFile(strFile, kNote))
            return nullptr;
        tool->zDoOpen(strFile);
        frmNote *note = notes().back();
        note->setText("new text");
        return note;
    }

private slots:
    // Downward: the note opened last is asked first. A note already saved is passed over; a
    // cancelled dialog leaves its note unsaved and the walk goes on.
    void saveAllAsksLastOpenedFirst()
    {
        newNote();
        frmNote *two = changedNoteWithFile(env->path("two.sav"));
        QVERIFY(two);
        newNote();
        tool->zDoOpen(env->path("two.sav")); // already open: brought forward, nothing more
        QVERIFY(TestEnv::writeFile(env->path("kept.sav"), kNote));
        tool->zDoOpen(env->path("kept.sav"));
        env->dialogs.answerFile(env->path("c.sav"));
        env->dialogs.answerFile(env->path("two.sav"));
        env->boxes.answer(MsgAnswer::Yes); // overwrite two.sav
        env->dialogs.answerCancel();
        tool->mnuPopSaveConfirm->trigger();
        QStringList suggested;
        for (const auto &d : env->dialogs.shown()) {
            QCOMPARE(d.kind, Kind::Save);
            suggested << d.filename;
        }
        QCOMPARE(suggested, (QStringList{"", env->path("two.sav"), ""}));
        QCOMPARE(boxTexts(*env), QStringList{"Overwrite?|" + env->path("two.sav") +
                                             " already exists, would you like to overwrite it?"});
        QCOMPARE(captions(),
                 (QStringList{"1", "2 Kept - two.sav - Saved", "3 c.sav - Saved", "4 Kept - kept.sav - Saved"}));
        QVERIFY(TestEnv::readFile(env->path("two.sav")).endsWith("\r\nnew text\r\n"));
        QVERIFY(QFileInfo::exists(env->path("c.sav")));
    }

    // Not confirm: a note with a file is written there at once; one without gets the dialog.
    void saveAllWithoutConfirming()
    {
        frmNote *one = changedNoteWithFile(env->path("one.sav"));
        QVERIFY(one);
        newNote();
        env->dialogs.answerFile(env->path("b.sav"));
        tool->mnuPopSaveNoConfirm->trigger();
        QCOMPARE(env->dialogs.shown().size(), size_t(1));
        QCOMPARE(env->dialogs.shown()[0].filename, QStringLiteral("Note2"));
        QVERIFY(env->boxes.shown().empty());
        QCOMPARE(captions(), (QStringList{"1 Kept - one.sav - Saved", "2 b.sav - Saved"}));
        QVERIFY(TestEnv::readFile(env->path("one.sav")).endsWith("\r\nnew text\r\n"));
    }

    // Each note's own closing runs: a changed note with a file and a note never saved with a
    // text ask once each, the empty one closes as it is; with none left the numbers start again.
    void closeAllAsksOnce()
    {
        newNote();
        QVERIFY(changedNoteWithFile(env->path("one.sav")));
        newNote()->setText("never saved");
        env->boxes.answer(MsgAnswer::No);
        env->boxes.answer(MsgAnswer::No);
        tool->mnuPopClose->trigger();
        QCOMPARE(boxTexts(*env), (QStringList{"Save?|Note 3 is not saved, save before exit?",
                                              "Save?|Note 2 is not saved, save before exit?"}));
        QTRY_VERIFY(notes().empty());
        QCOMPARE(TestEnv::readFile(env->path("one.sav")), kNote);
        // No note at all: nothing is shown, and the numbers start again all the same.
        wNoteCount = 4;
        tool->mnuPopClose_Click();
        tool->PicNew_Click();
        QCOMPARE(captions(), QStringList{"1"});
    }

    // A note whose save failed stays open with its number; the next note must not take it.
    void closeAllKeepsTheNumbersOfNotesLeftOpen()
    {
        QVERIFY(QDir(env->programFolder()).mkdir("sub"));
        frmNote *kept = changedNoteWithFile(env->path("sub/one.sav"));
        QVERIFY(kept);
        newNote();
        // Its folder replaced by a plain file: the note can be written nowhere, even by root.
        QVERIFY(QDir(env->path("sub")).removeRecursively());
        QVERIFY(TestEnv::writeFile(env->path("sub"), "x"));
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok); // could not be saved
        tool->mnuPopClose_Click();
        QTRY_COMPARE(notes().size(), size_t(1));
        QCOMPARE(notes().front(), kept);
        QCOMPARE(kept->Text(), QStringLiteral("new text"));
        tool->PicNew_Click();
        QCOMPARE(captions(), (QStringList{"1 Kept - one.sav", "3"}));
    }

    // Upward, from the toolbar window's place: each note 100 twips lower and further right,
    // in front of the one before, whatever its state; the next-note place stays.
    void cascadePlaces()
    {
        platform::zSetWinTop(tool, 2205);
        platform::zSetWinLeft(tool, 2715);
        newNote();
        newNote()->showMinimized();
        frmNote *third = newNote();
        const QPoint next(tool->lNoteLeft, tool->lNoteTop);
        tool->activateWindow();
        tool->mnuPopCascade->trigger();
        QCOMPARE(noteAt(0)->frameGeometry().topLeft(), placePx(3215, 3605));
        QCOMPARE(noteAt(1)->frameGeometry().topLeft(), placePx(3315, 3705));
        QCOMPARE(third->frameGeometry().topLeft(), placePx(3415, 3805));
        QTRY_COMPARE(QApplication::activeWindow(), third);
        QCOMPARE(platform::zWindowState(noteAt(1)), WindowState::Minimized);
        QCOMPARE(QPoint(tool->lNoteLeft, tool->lNoteTop), next);
        QVERIFY(env->boxes.shown().empty());
    }

    // A place beyond 32767 twips is reported before the screen edge is looked at: the notes
    // placed before it keep their new places, the others do not move.
    void cascadeBeyondSixteenBits_data()
    {
        QTest::addColumn<int>("toolTop");
        QTest::addColumn<int>("placed");
        QTest::newRow("the first place: 32780") << 31380 << 0;
        QTest::newRow("the second place: 32775, after 32675") << 31275 << 1;
    }
    void cascadeBeyondSixteenBits()
    {
        QFETCH(int, toolTop);
        QFETCH(int, placed);
        newNote();
        newNote();
        const QPoint before = noteAt(1)->frameGeometry().topLeft();
        platform::zSetWinTop(tool, toolTop); // whole pixels, so the places are exact
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopCascade_Click();
        const QString report = "Bad call in 'mnuPopCascade'. Error (6) : Overflow";
        QCOMPARE(boxTexts(*env), QStringList{"Lumvik 1.0 - 32 bit|" + report});
        QVERIFY(TestEnv::readFile(strLogFile).contains("   " + report.toUtf8() + "\r\n"));
        if (placed == 1)
            QCOMPARE(noteAt(0)->frameGeometry().topLeft(),
                     placePx(platform::zWinLeft(tool) + 500, platform::zWinTop(tool) + 1400));
        QCOMPARE(noteAt(1)->frameGeometry().topLeft(), before);
    }

    // A note that would cross the bottom or right edge of the screen starts again at the
    // cascade's first place, and the steps go on from there.
    void cascadeStartsAgainAtTheScreenEdge()
    {
        for (int i = 0; i < 80; ++i)
            newNote();
        tool->mnuPopCascade_Click();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint first(platform::zWinLeft(tool) + 500, platform::zWinTop(tool) + 1400);
        QPoint place = first;
        int wraps = 0;
        for (int i = 0; i < 80; ++i) {
            const QRect frame = noteAt(i)->frameGeometry();
            if (i > 0)
                place += QPoint(100, 100);
            if (!area.contains(QRect(placePx(place.x(), place.y()), frame.size()))) {
                place = first;
                ++wraps;
            }
            QCOMPARE(frame.topLeft(), placePx(place.x(), place.y()));
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("note %1 off screen").arg(i + 1)));
        }
        QVERIFY2(wraps >= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(noteAt(0)->frameGeometry().height()).arg(area.height())));
    }

    void minimizeAndNormalizeAll()
    {
        newNote();
        newNote()->showMaximized();
        newNote()->showMinimized();
        tool->mnuPopMini->trigger();
        for (frmNote *n : notes())
            QCOMPARE(platform::zWindowState(n), WindowState::Minimized);
        QVERIFY(!tool->isMinimized());
        platform::zSetWindowState(noteAt(1), WindowState::Maximized);
        tool->mnuPopNormal->trigger();
        for (frmNote *n : notes()) {
            QCOMPARE(platform::zWindowState(n), WindowState::Normal);
            QVERIFY(n->isVisible());
        }
    }

    void deleteSavedNote_data()
    {
        QTest::addColumn<QString>("picked"); // "" cancels the dialog
        QTest::addColumn<int>("answer");     // -1: no question
        QTest::addColumn<QString>("last");   // the last box, after the question
        QTest::addColumn<bool>("gone");
        QTest::newRow("cancel") << "" << -1 << "" << false;
        QTest::newRow("No") << "Note1.sav" << int(MsgAnswer::No) << "" << false;
        QTest::newRow("Yes") << "Note1.sav" << int(MsgAnswer::Yes) << "File Deleted|%1 deleted." << true;
        QTest::newRow("not a note file, through All files")
            << "list.txt" << int(MsgAnswer::Yes) << "File Deleted|%1 deleted." << true;
        QTest::newRow("gone already")
            << "nothing.sav" << int(MsgAnswer::Yes)
            << "Not deleted|The file %1 could not be deleted.\r\n\r\nNo such file or directory" << false;
        QTest::newRow("a folder") << "folder.sav" << int(MsgAnswer::Yes)
                                  << "Not deleted|The file %1 could not be deleted.\r\n\r\nIs a directory" << false;
    }
    void deleteSavedNote()
    {
        QFETCH(QString, picked);
        QFETCH(int, answer);
        QFETCH(QString, last);
        QFETCH(bool, gone);
        QVERIFY(TestEnv::writeFile(env->path("Note1.sav"), kNote));
        QVERIFY(TestEnv::writeFile(env->path("list.txt"), "x"));
        QVERIFY(QDir(env->programFolder()).mkdir("folder.sav"));
        const QString file = env->path(picked);
        if (picked.isEmpty())
            env->dialogs.answerCancel();
        else
            env->dialogs.answerFile(file);
        if (answer >= 0)
            env->boxes.answer(MsgAnswer(answer));
        if (!last.isEmpty())
            env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopDel->trigger();

        const auto &dialog = env->dialogs.shown().at(0);
        QCOMPARE(dialog.kind, Kind::Open);
        QCOMPARE(dialog.title, QStringLiteral("Delete"));
        QCOMPARE(dialog.filter, QStringLiteral("All files (*.*) | *.*|Save Files (*.sav) | *.sav"));
        QCOMPARE(int(dialog.filterIndex), 2);
        QCOMPARE(dialog.filename, QString());
        QCOMPARE(dialog.initDir, env->programFolder());
        QStringList expected;
        if (answer >= 0)
            expected << "Delete?|Are you sure you want to delete " + file + ".";
        if (!last.isEmpty())
            expected << last.arg(file);
        QCOMPARE(boxTexts(*env), expected);
        if (answer >= 0) {
            QCOMPARE(env->boxes.shown()[0].buttons, platform::MsgButtons::YesNo);
            QCOMPARE(env->boxes.shown()[0].icon, platform::MsgIcon::Question);
        }
        if (!picked.isEmpty() && picked != "nothing.sav")
            QCOMPARE(!QFileInfo::exists(file), gone);
        QVERIFY(QFileInfo::exists(env->path("Note1.sav")) || picked == "Note1.sav");
        QVERIFY(tool->isVisible()); // the program goes on
    }
};

QTEST_MAIN(TestAllNotes)
#include "tst_allnotes.moc"
