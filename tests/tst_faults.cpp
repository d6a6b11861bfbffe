#include "TestFixture.h"

#include "FullDisk.h"
#include "NoteBytes.h"
#include "app/frmTool.h"
#include "collection/frmSaved.h"
#include "common/modCommon.h"
#include "note/frmNote.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
const QByteArray kSans10 = notebytes::zFontWords("Sans", "10");
const QByteArray kHead = notebytes::zNoteHead({.font = kSans10});

QByteArray datedNote(const QByteArray &title)
{
    return notebytes::zNoteFile({.title = title, .date = "03/18/96", .font = kSans10, .text = {title + " text"}});
}
}

// Files that are out of the ordinary and disks and folders that fail: each ends in a clear
// message, and no text is lost.
class TestFaults : public ToolFixture {
    Q_OBJECT

private:
    frmNote *open(const QString &name, const QByteArray &bytes)
    {
        if (!TestEnv::writeFile(env->path(name), bytes))
            return nullptr;
        tool->zDoOpen(env->path(name));
        return notes().empty() ? nullptr : notes().back();
    }
    // The note's text as saved back to its file, after one change that is taken back.
    QByteArray savedBack(frmNote *note)
    {
        QTest::keyClick(note->TName, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(note->TName, "x");
        QTest::keyClick(note->TName, Qt::Key_Backspace);
        if (!note->mnuFileSave_Click())
            return "not saved";
        return TestEnv::readFile(note->zTagWord(TagWord::FilePath));
    }

private slots:
    void perUserFolderStandsIn()
    {
        // A program folder below a plain file cannot be written, by root either.
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        const QString data = env->path("data");
        const platform::ProgramFolder found = platform::zChooseProgramFolder(env->path("plain/prog"), data);
        QCOMPARE(found.folder, data);
        QCOMPARE(found.problem, QString());

        // Notes, log and print file all go there.
        TestEnv::unloadAllWindows();
        platform::services().programFolder = found.folder;
        tool = new frmTool;
        QCOMPARE(strLogFile, data + "/Lumvik.log");
        QCOMPARE(strTempFile, data + "/~LVTMP.tmp");
        QVERIFY(TestEnv::readFile(strLogFile).startsWith("Logging initialized on "));
        tool->PicNew_Click();
        env->dialogs.answerCancel();
        QVERIFY(!notes().back()->mnuFileSave_Click());
        QCOMPARE(env->dialogs.shown().at(0).initDir, data);
    }

    void neitherFolderWritableIsSaidOnce()
    {
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        const QString own = env->path("plain/prog");
        const QString data = env->path("plain/data");
        const platform::ProgramFolder found = platform::zChooseProgramFolder(own, data);
        QCOMPARE(found.folder, own);
        QCOMPARE(found.problem, "Neither the program folder nor the per-user folder can be written, so notes cannot be "
                                "saved there and no log is kept.\r\n\r\n" +
                                    own + ": Not a directory\r\n" + data + ": Not a directory");

        TestEnv::unloadAllWindows();
        platform::services().programFolder = found.folder;
        platform::services().folderProblem = found.problem;
        env->boxes.answer(MsgAnswer::Ok);
        tool = new frmTool;
        tool->show();
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, found.problem);
        tool->PicNew_Click(); // and the program goes on
        QCOMPARE(notes().size(), size_t(1));
    }

    void fullDiskKeepsTheOldFile()
    {
        frmNote *note = open("a.sav", kHead + "old text\r\n");
        QVERIFY(note);
        QTest::keyClicks(note->TName, "new ");
        const QString tag = note->Tag();
        platform::services().saveFiles = platform::zFullDisk(20);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSave_Click());
        // The reason, not what cancelling the write puts in its place.
        const QString path = env->path("a.sav");
        QCOMPARE(env->boxes.shown().at(0).text,
                 "Note 1 could not be saved to " + path + ".\r\n\r\n" + path + ": No space left on device");
        QCOMPARE(TestEnv::readFile(path), kHead + "old text\r\n");
        QCOMPARE(note->Tag(), tag);
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
        QCOMPARE(QDir(env->programFolder()).entryList(QDir::Files), (QStringList{"a.sav", "Lumvik.log"}));
    }

    void programFolderRemovedWhileRunning()
    {
        frmNote *note = open("a.sav", kHead + "old text\r\n");
        QVERIFY(note);
        QTest::keyClicks(note->TName, "precious ");
        QVERIFY(QDir(env->programFolder()).removeRecursively());
        const QString path = env->path("a.sav");
        const QString message = "Note 1 could not be saved to " + path + ".\r\n\r\n" + path + ": No such file or directory";
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().at(0).text, message);
        // Closing asks "Save?"; Yes fails the same way, and the note stays open with its text.
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->close());
        QCOMPARE(env->boxes.shown().at(2).text, message);
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(note->Text(), QStringLiteral("precious old text"));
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
        QCOMPARE(note->zTagWord(TagWord::FilePath), trail);
        QTest::keyClicks(note->TName, "more");
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("trail")), QByteArray("another file"));
        QVERIFY(TestEnv::readFile(trail).contains("more"));
    }

    // What a note file holds comes back from a save byte for byte, whatever is in it.
    void oddFilesSaveBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("no-break space") << kHead + "10\xA0" "EUR\r\n" << kHead + "10\xA0" "EUR\r\n";
        QTest::newRow("UTF-8 with Latin-1 letters only") << kHead + "caf\xC3\xA9\r\n" << kHead + "caf\xC3\xA9\r\n";
        QTest::newRow("UTF-8 no-break space") << kHead + "10\xC2\xA0" "EUR\r\n" << kHead + "10\xC2\xA0" "EUR\r\n";
        QTest::newRow("invalid UTF-8") << kHead + "caf\xE9 \xC3\r\n" << kHead + "caf\xE9 \xC3\r\n";
        QTest::newRow("NUL bytes") << kHead + QByteArray("a\0b\0\r\n", 6) << kHead + QByteArray("a\0b\0\r\n", 6);
        // Lines ended by CR alone are lines all the same; they are written back with CR LF.
        QTest::newRow("only CR line ends") << QByteArray(kHead).replace("\r\n", "\r") + "one\rtwo\r"
                                           << kHead + "one\r\ntwo\r\n";
    }
    void oddFilesSaveBackTheSame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        frmNote *note = open("odd.sav", bytes);
        QVERIFY(note);
        QCOMPARE(savedBack(note), saved);
    }

    void newNoteKeepsTodaysEncoding()
    {
        tool->PicNew_Click();
        frmNote *note = notes().back();
        note->setText(QStringLiteral("caf\u00e9 10\u00a0EUR"));
        env->dialogs.answerFile(env->path("n.sav"));
        QVERIFY(note->mnuFileSave_Click());
        QVERIFY(TestEnv::readFile(env->path("n.sav")).endsWith("\r\ncaf\xE9 10\xA0" "EUR\r\n"));
    }

    void bigFileIsRefused()
    {
        QFile big(env->path("big.sav"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(kHead) == kHead.size());
        QVERIFY(big.resize(50 * 1024 * 1024)); // sparse: 50 MB on paper, nothing on the disk
        big.close();
        env->boxes.answer(MsgAnswer::Ok);
        tool->zDoOpen(env->path("big.sav"));
        QVERIFY(notes().empty());
        const auto &box = env->boxes.shown().at(0);
        QCOMPARE(box.text, env->path("big.sav") + " is not opened: it holds 50 MB, and a note file may hold at most 16 MB.");
        QCOMPARE(box.buttons, MsgButtons::OkOnly);
    }

    // A scan goes on past a note file that broke between the listing and its read: the person
    // is told which file and why (the history, which shows no box, logs it), the other notes
    // come through, and nothing is written.
    void scanGoesOnPastABrokenFile_data()
    {
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said"); // "@": the broken file
        const QString report = "Bad call in 'zDoOpen'. Error (%1) : @: %2";
        const QString box = "There was a problem opening the .SAV file '@'. Error %1 : %2";
        const QString log = "The note file '@' could not be read (Error %1 : %2); the history passed it over.";
        const QList<std::tuple<const char *, int, QString>> faults{
            {"folder", 75, "Is a directory"}, {"unreadable", 75, "Permission denied"}, {"deleted", 53, "No such file or directory"}};
        for (const auto &[fault, number, why] : faults) {
            // Opening a note names the folder its own way.
            const QString openWhy = QString(fault) == "folder" ? "file to open is a directory" : why;
            QTest::addRow("Open All, %s", fault) << "all" << fault << report.arg(number).arg(openWhy);
            QTest::addRow("date scan, %s", fault) << "date" << fault << box.arg(number).arg(why);
            QTest::addRow("history, %s", fault) << "history" << fault << log.arg(number).arg(why);
        }
    }
    void scanGoesOnPastABrokenFile()
    {
        QFETCH(QString, scan);
        QFETCH(QString, fault);
        QFETCH(QString, said);
        for (const char *title : {"A", "B", "C"})
            QVERIFY(TestEnv::writeFile(env->path(QString(title).toLower() + ".sav"), datedNote(title)));
        const QString broken = env->path("b.sav");
        platform::services().readFault = [broken, fault](const QString &strFile) {
            if (strFile != broken)
                return 0;
            if (fault == "unreadable")
                return EACCES;
            QFile::remove(strFile);
            if (fault == "folder")
                QDir().mkdir(strFile);
            return 0;
        };
        const QString message = QString(said).replace('@', broken);

        QStringList listed;
        if (scan == "history") {
            QTimer::singleShot(0, this, [&listed] {
                if (auto *saved = qobject_cast<frmSaved *>(QApplication::activeModalWidget())) {
                    for (int k = 0; k < saved->LBoxHistory->count(); ++k)
                        listed << saved->LBoxHistory->item(k)->text().section(' ', 0, 0);
                    saved->PButCancel->click();
                }
            });
            tool->mnuPopDisplay_Click();
            QCOMPARE(listed, (QStringList{"a.sav", "c.sav"}));
            QCOMPARE(TestEnv::logged(), QStringList{message});
        } else {
            env->boxes.answer(MsgAnswer::Ok);
            if (scan == "all")
                tool->mnuPopOpenAll_Click();
            else
                tool->zOpenDateNotes("03/18/96", 0);
            QCOMPARE(env->boxes.shown().size(), size_t(1));
            QCOMPARE(env->boxes.shown().at(0).text, message);
            QStringList captions;
            for (frmNote *n : notes())
                captions << n->windowTitle();
            QCOMPARE(captions, (QStringList{"1 A - a.sav - Saved", "2 C - c.sav - Saved"}));
        }
        QCOMPARE(TestEnv::readFile(env->path("a.sav")), datedNote("A"));
        QCOMPARE(TestEnv::readFile(env->path("c.sav")), datedNote("C"));
        if (fault == "unreadable")
            QCOMPARE(TestEnv::readFile(broken), datedNote("B"));
    }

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

    void fileChangedOnDiskIsNotOverwrittenUnasked()
    {
        frmNote *note = open("shared.sav", kHead + "mine\r\n");
        QVERIFY(note);
        const QByteArray theirs = kHead + "theirs, written by another program\r\n";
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
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->close());
        QCOMPARE(notes().size(), size_t(1));

        env->boxes.answer(MsgAnswer::Yes);
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("shared.sav")), kHead + "+mine\r\n");
        // Its own save is no change by someone else.
        QTest::keyClicks(note->TName, "+");
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().size(), size_t(4));
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
