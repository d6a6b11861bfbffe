// SPDX-License-Identifier: GPL-3.0-or-later
// The file system as it is: FIFOs, sockets and links where the program's files belong, names that are no UTF-8.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "SystemFiles.h"
#include "app/frmTool.h"
#include "collection/frmFind.h"
#include "collection/frmSaved.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/OpenFile.h"

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

using namespace modCommon;
using platform::MsgAnswer;

namespace {
const QByteArray kHead = notebytes::zNoteHead({.font = notebytes::zFontWords("Sans", "10")});

// A note of 03/18/96 in Sans 10.
QByteArray datedNote(const QByteArray &title)
{
    return notebytes::zNoteFile(
        {.title = title, .date = "03/18/96", .font = notebytes::zFontWords("Sans", "10"), .text = {title + " text"}});
}
} // namespace

class TestFiles : public ToolFixture {
    Q_OBJECT

private slots:
    // A FIFO, a socket or a link where a note, the log or the temporary print file is expected:
    // nothing waits on it, nothing is written through it, and the program goes on.
    void plantedFilesNeitherBlockNorLeak_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind");
        for (const char *where : {"note", "log", "print file"})
            for (const char *kind : {"pipe", "socket", "link"})
                QTest::addRow("%s: %s", where, kind) << where << kind;
    }
    void plantedFilesNeitherBlockNorLeak()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        const QByteArray precious = "precious, not the program's\r\n";
        const QString victim = env->path("victim.txt");
        QVERIFY(TestEnv::writeFile(victim, precious));

        if (where == "note") {
            // A link where a note is expected is followed, as the user's own; here it leads to a FIFO.
            const QString path = env->path("planted.sav");
            if (kind == "link")
                QVERIFY(plant("pipe", env->path("fifo")));
            QVERIFY(plant(kind, path, env->path("fifo")));
            env->boxes.answer(MsgAnswer::Ok);
            tool->zDoOpen(path);
            QCOMPARE(env->boxes.shown().size(), size_t(1));
            QCOMPARE(env->boxes.shown().at(0).text,
                     "Bad call in 'zDoOpen'. Error (75) : " + path + " is not a note file");
            QVERIFY(notes().empty());
            QVERIFY(open("a.sav", kHead + "a\r\n")); // and the next open works
        } else if (where == "log") {
            TestEnv::unloadAllWindows();
            QVERIFY(plant(kind, strLogFile, victim));
            tool = new frmTool; // start-up begins the log
            QCOMPARE(kindAt(strLogFile), QStringLiteral("file"));
            QVERIFY(TestEnv::readFile(strLogFile).startsWith("Logging initialized on "));
            // Planted while the program runs: the line is not written through it either.
            QVERIFY(plant(kind, strLogFile, victim));
            QString line = "a line";
            zWriteLog(line);
            QCOMPARE(kindAt(strLogFile), kind == "link" ? QStringLiteral("link") : QStringLiteral("other"));
        } else {
            frmNote *note = newNote();
            note->setText("Milk");
            QVERIFY(plant(kind, strTempFile, victim));
            env->dialogs.answerPrint(1);
            note->mnuFilePrint_Click();
            QVERIFY(env->boxes.shown().empty());
            QVERIFY(env->printer.calls.contains("Print Milk"));
            QCOMPARE(kindAt(strTempFile), QStringLiteral("none"));
        }
        QCOMPARE(TestEnv::readFile(victim), precious);
    }

    // A file name that is no UTF-8 is taken as the bytes the system gives: the scans, the history
    // and Find Notes open it, a save goes back to it, and a save as creates it, with no look-alike
    // name beside it.
    void nameThatIsNoUtf8_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("date scan") << "date";
        QTest::newRow("Open All") << "all";
        QTest::newRow("history") << "history";
        QTest::newRow("Find Notes") << "find";
        QTest::newRow("Save As") << "save as";
        QTest::newRow("Save As over it") << "save as over";
    }
    void nameThatIsNoUtf8()
    {
        QFETCH(QString, how);
        // A byte order mark in front is a character of the name like any other.
        const QByteArray name = "\xEF\xBB\xBF"
                                "caf\xE9 \xFF.sav";
        const QByteArray bytesPath = platform::zPathBytes(env->programFolder()) + '/' + name;
        const QString path = platform::zPathText(bytesPath);
        QCOMPARE(platform::zPathBytes(path), bytesPath);
        frmNote *note = nullptr;
        if (how == "save as") {
            note = newNote();
            note->setText("new");
            env->dialogs.answerFile(path);
            QVERIFY(note->mnuFileSaveAs_Click());
        } else {
            QVERIFY(writeBytesNamed(bytesPath, datedNote("A")));
            if (how == "history") {
                QString line;
                zWhenShown<frmSaved>(this, [&line](frmSaved &saved) {
                    line = saved.LBoxHistory->item(0)->text();
                    const QPoint at = saved.LBoxHistory->visualItemRect(saved.LBoxHistory->item(0)).center();
                    QTest::mouseClick(saved.LBoxHistory->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(saved.LBoxHistory->viewport(), Qt::LeftButton, {}, at);
                });
                tool->mnuPopDisplay_Click();
                // The file's day, found by the name's own bytes.
                QCOMPARE(line, platform::zPathText(name) + " " +
                                   QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + " -  A");
            } else if (how == "find") {
                tool->mnuPopFind->trigger();
                auto *find = static_cast<frmFind *>(platform::services().windows.named(frmFind::kName).at(0));
                QVERIFY(QTest::qWaitFor([find] { return find->zNotesRead(); }));
                find->TFind->setText("A text");
                QCOMPARE(find->LBoxFind->model()->rowCount(), 1);
                QVERIFY(find->LBoxFind->model()->index(0, 0).data().toString().startsWith(platform::zPathText(name)));
                find->LBoxFind->setCurrentIndex(find->LBoxFind->model()->index(0, 0));
                find->PButOpen->click();
                find->close();
            } else {
                QCOMPARE(runScan(how == "all" ? how : "date").size(), 1);
            }
            QCOMPARE(notes().size(), size_t(1));
            note = notes().back();
            QCOMPARE(note->zTagWord(TagWord::FilePath), path);
            QTest::keyClicks(note->TName, "+");
            if (how == "save as over") {
                // The file is there, so it is asked about, as any other.
                env->dialogs.answerFile(path);
                env->boxes.answer(MsgAnswer::Yes);
                QVERIFY(note->mnuFileSaveAs_Click());
                QCOMPARE(env->boxes.shown().size(), size_t(1));
                QCOMPARE(env->boxes.shown().at(0).text, path + " already exists, would you like to overwrite it?");
            } else {
                QVERIFY(note->mnuFileSave_Click());
            }
        }
        QCOMPARE(namesIn(env->programFolder()), (QList<QByteArray>{"Lumvik.log", name}));
        // Find Notes opens the note with the first word it found selected: the key takes its place.
        const QByteArray typed = how == "save as" ? "\r\nnew\r\n"
                                 : how == "find"  ? "\r\n+ text\r\n"
                                                  : "\r\n+A text\r\n";
        QVERIFY(readBytesNamed(bytesPath).endsWith(typed));
    }

    // Delete Saved Note removes a file whose name is no UTF-8, and a path that Qt's own file
    // dialog shows with U+FFFD for the odd bytes leads to the one name on disk that shows so.
    void nameThatIsNoUtf8FromADialog()
    {
        const QByteArray folder = platform::zPathBytes(env->programFolder());
        QVERIFY(writeBytesNamed(folder + "/caf\xE9.sav", datedNote("A")));
        QVERIFY(writeBytesNamed(folder + "/tw\xE9in.sav", "x"));
        QVERIFY(writeBytesNamed(folder + "/tw\xE8in.sav", "x"));
        const QString shown = env->path("caf\uFFFD.sav");
        QCOMPARE(platform::zPathAsListed(shown), platform::zPathText(folder + "/caf\xE9.sav"));
        // Two names that show the same: neither is guessed.
        QCOMPARE(platform::zPathAsListed(env->path("tw\uFFFDin.sav")), env->path("tw\uFFFDin.sav"));
        QCOMPARE(platform::zPathAsListed(env->path("new\uFFFD.sav")), env->path("new\uFFFD.sav"));
        QCOMPARE(platform::zPathAsListed(env->path("plain.sav")), env->path("plain.sav"));

        env->dialogs.answerFile(platform::zPathAsListed(shown));
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopDel->trigger();
        QCOMPARE(env->boxes.shown().back().title, QStringLiteral("File Deleted"));
        QCOMPARE(namesIn(env->programFolder()), (QList<QByteArray>{"Lumvik.log", "tw\xE8in.sav", "tw\xE9in.sav"}));
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
