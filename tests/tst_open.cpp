// SPDX-License-Identifier: GPL-3.0-or-later
// Opening notes from the folder: Open All, the date scan, the history, Open Note, files that fail on the way.
#include "ToolFixture.h"

#include "FailingFolders.h"
#include "NoteBytes.h"
#include "SystemFiles.h"
#include "app/frmTool.h"
#include "collection/FolderScan.h"
#include "collection/OpenCommands.h"
#include "common/modCommon.h"
#include "note/NewNote.h"
#include "note/NoteOpen.h"
#include "note/OpenNotes.h"
#include "note/OpenNotesLookup.h"
#include "note/frmNote.h"
#include "platform/Failure.h"
#include "platform/FileFacts.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>
#include <optional>

#include <sys/stat.h>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using Kind = platform::ScriptedDialogBackend::Kind;

namespace {
// The title is used again in the text, so notes differ in content too. An empty title leaves the
// text " text".
QByteArray noteBytes(const QByteArray &title, const QByteArray &date)
{
    return notebytes::zNoteFile({.title = title, .date = date, .text = {title + " text"}});
}

// A note of 03/18/96 in Sans 10.
QByteArray datedNote(const QByteArray &title)
{
    return notebytes::zNoteFile(
        {.title = title, .date = "03/18/96", .font = notebytes::zFontWords("Sans", "10"), .text = {title + " text"}});
}

// The captions come in the order of the open notes, so one comparison checks which files were
// opened, in what order and under which numbers.
QStringList captions()
{
    QStringList found;
    for (frmNote *n : notes())
        found << n->windowTitle();
    return found;
}

// Joins title and text with a bar, so that one list comparison covers the number of boxes, their
// order and their wording.
QStringList texts(const std::vector<platform::ScriptedMessageBoxes::Shown> &boxes)
{
    QStringList found;
    for (const auto &b : boxes)
        found << b.title + '|' + b.text;
    return found;
}

} // namespace

class TestOpen : public ToolFixture {
    Q_OBJECT

private:
    // Each test lays out the folder and the settings first, then starts the program.
    void zSetUp() override {}
    void write(const QString &name, const QByteArray &bytes) { QVERIFY(TestEnv::writeFile(env->path(name), bytes)); }

    // Valid notes for today (03/18/96) and another day, each kind of entry that is no note file.
    void makeFixtureFolder()
    {
        // Note10 is written before Note2, so the order of creation differs from the name order
        // that the tests expect.
        write("Note10.sav", noteBytes("Ten", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/18/96"));
        write("SHOP.SAV", noteBytes("", "03/18/96"));
        write("other.sav", noteBytes("Other", "12/25/96"));
        write("short.sav", noteBytes("Short", "3/18/96"));
        // Has today's date on the third line but no marker on the first, so a scan that looked at
        // the date alone would wrongly open it.
        write("plain.sav", "just some text\r\n[HEADER] x\r\n[DATESPECIFIC] 03/18/96\r\n");
        write("empty.sav", "");
        write("marker-only.sav", notebytes::kMarkerLine);
        write("Note3", noteBytes("No extension", "03/18/96"));
        QVERIFY(QDir(env->programFolder()).mkdir("x.sav"));
        // Opening a FIFO for reading blocks until something writes to it. A scan that did not
        // check for regular files first would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(env->path("y.sav")).constData(), 0600), 0);
        // Growing the file by resize fills it with zero bytes, so it holds 52,428,800 bytes
        // without a CR or LF. A reader that looked for the first line end without a limit would
        // read them all.
        QFile huge(env->path("huge.sav"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(50LL * 1024 * 1024)); // no line end in 50 MB
    }

private slots:
    void scanListsRegularNoteFilesInNameOrder()
    {
        makeFixtureFolder();
        QStringList names;
        for (const collection::ScannedFile &f : collection::zScanNoteFolder(env->programFolder(), 0)) {
            QCOMPARE(f.path, env->programFolder() + '/' + QFileInfo(f.path).fileName());
            QVERIFY(f.lines.isEmpty());
            names << QFileInfo(f.path).fileName();
        }
        const QStringList expected{"empty.sav", "huge.sav",  "marker-only.sav", "Note2.sav", "Note10.sav",
                                   "other.sav", "plain.sav", "SHOP.SAV",        "short.sav"};
        QCOMPARE(names, expected);
        names.clear();
        for (const collection::ScannedFile &f : collection::zScanNoteFolder(env->programFolder(), 3)) {
            QCOMPARE(f.failure, 0);
            names << QFileInfo(f.path).fileName() + ':' + QString::number(f.lines.size()) +
                         (f.cutOff ? " cut off" : "");
        }
        // The 50 MB without a line end is read no further than the cap.
        QCOMPARE(names, (QStringList{"empty.sav:0", "huge.sav:0 cut off", "marker-only.sav:1", "Note2.sav:3",
                                     "Note10.sav:3", "other.sav:3", "plain.sav:3", "SHOP.SAV:3", "short.sav:3"}));
    }

    // A file is a note file by the marker on its first line, however that line ends.
    void openLooksForTheMarkerOnTheFirstLine_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("opened");
        const QByteArray marker = notebytes::kMarker;
        QTest::newRow("CR LF") << marker + "\r\n" << true;
        QTest::newRow("LF") << marker + "\n" << true;
        QTest::newRow("CR") << marker + "\r" << true;
        // The marker may stand anywhere on the first line, so text before it does no harm.
        QTest::newRow("marker after other text") << "x " + marker + "\r\n" << true;
        // A lone CR ends the first line here, which leaves just "x" on it. A reader that took only
        // LF as a line end would find the marker and open the file.
        QTest::newRow("marker on the second line") << "x\r" + marker + "\r\n" << false;
        QTest::newRow("marker on the second line, LF") << "x\n" + marker + "\n" << false;
    }

    void openLooksForTheMarkerOnTheFirstLine()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, opened);
        startTool();
        write("n.sav",
              notebytes::zNoteFile(
                  {.firstLine = head, .title = "T", .font = notebytes::zFontWords("Arial", "8"), .text = {"x"}}));
        tool->zDoOpen(env->path("n.sav"));
        QCOMPARE(notes().size(), size_t(opened ? 1 : 0));
    }

    void openAllOpensEveryNoteFile()
    {
        makeFixtureFolder();
        startTool();
        env->boxes.answer(MsgAnswer::Ok); // the note reader's report on the empty file
        tool->mnuPopOpenAll->trigger();
        QCOMPARE(captions(),
                 (QStringList{"1 marker-only.sav - Saved", "2 Two - Note2.sav - Saved", "3 Ten - Note10.sav - Saved",
                              "4 Other - other.sav - Saved", "5 SHOP.SAV - Saved", "6 Short - short.sav - Saved"}));
        QCOMPARE(texts(env->boxes.shown()),
                 QStringList{"Lumvik 1.0 - 32 bit|Bad call in 'zDoOpen'. Error (62) : Input past end of file"});
        QCOMPARE(TestEnv::logged(), QStringList{"Bad call in 'zDoOpen'. Error (62) : Input past end of file"});
        // Again: every note is open already and is brought to the front instead.
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuOpenPopAll_Click();
        QCOMPARE(notes().size(), size_t(6));
    }

    void dateScanOpensTheNotesOfTheDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("beepFlag");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("beeps");
        QTest::newRow("today, beeping") << "03/18/96" << 1
                                        << QStringList{"1 Two - Note2.sav - Saved", "2 Ten - Note10.sav - Saved",
                                                       "3 SHOP.SAV - Saved"}
                                        << 3;
        QTest::newRow("today, no beep") << "03/18/96" << 0
                                        << QStringList{"1 Two - Note2.sav - Saved", "2 Ten - Note10.sav - Saved",
                                                       "3 SHOP.SAV - Saved"}
                                        << 0;
        QTest::newRow("exact text: 3/18/96 is another date")
            << "3/18/96" << 1 << QStringList{"1 Short - short.sav - Saved"} << 1;
        QTest::newRow("no note of that date") << "01/01/01" << 1 << QStringList{} << 0;
    }
    void dateScanOpensTheNotesOfTheDate()
    {
        QFETCH(QString, date);
        QFETCH(int, beepFlag);
        QFETCH(QStringList, opened);
        QFETCH(int, beeps);
        makeFixtureFolder();
        startTool();
        tool->zOpenDateNotes(date, qint16(beepFlag));
        QCOMPARE(captions(), opened);
        QCOMPARE(env->beeper.count, beeps);
        QVERIFY(env->boxes.shown().empty());
        // The empty, the endless and the marker-only file are passed over with a line each, and
        // the scan goes on.
        const QString folder = env->programFolder();
        QCOMPARE(
            TestEnv::logged(),
            (QStringList{
                "The note file '" + folder + "/empty.sav' is empty; the date scan passed it over.",
                "The note file '" + folder +
                    "/huge.sav' has a line longer than 65536 bytes at its beginning; the date scan passed it over.",
                "The note file '" + folder +
                    "/marker-only.sav' ends before its date line; the date scan passed it over."}));
    }

    // A second name for a file that Open All has just opened brings that note to the front.
    void openAllOpensALinkedFileOnce()
    {
        write("Note1.sav", noteBytes("One", "03/18/96"));
        // QFile::link makes a symbolic link here, so both names lead to one file while the folder
        // scan sees two entries.
        QVERIFY(QFile::link(env->path("Note1.sav"), env->path("Note2.sav")));
        write("Note3.sav", noteBytes("Three", "03/18/96"));
        startTool();
        tool->mnuPopOpenAll_Click();
        // The link takes no number: Note3.sav becomes note 2.
        QCOMPARE(captions(), (QStringList{"1 One - Note1.sav - Saved", "2 Three - Note3.sav - Saved"}));
    }

    // The same file, reached by another path, counts as open: the note reader's own test.
    void dateScanLeavesOpenNotesAlone()
    {
        write("Note1.sav", noteBytes("One", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/18/96"));
        // The link is kept outside the program folder so that the scan does not list it. The
        // directory and the link are removed at the end of the test.
        QTemporaryDir elsewhere;
        const QString link = elsewhere.path() + "/link.sav";
        QVERIFY(QFile::link(env->path("Note2.sav"), link));
        startTool();
        tool->zDoOpen(link);
        QCOMPARE(captions(), QStringList{"1 Two - link.sav - Saved"});
        // Both notes have the date, but Note2.sav is already open through the link. Just Note1.sav
        // is opened, and the single beep shows that the open note is not counted.
        tool->zOpenDateNotes("03/18/96", 1);
        QCOMPARE(captions(), (QStringList{"1 Two - link.sav - Saved", "2 One - Note1.sav - Saved"}));
        QCOMPARE(env->beeper.count, 1);
    }

    // Which note holds a file, walking the notes or looking them up as a command does, while
    // notes open, come to hold another file and close.
    void noteHoldingFollowsTheNotes_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("walk") << false;
        QTest::newRow("batch") << true;
    }
    void noteHoldingFollowsTheNotes()
    {
        QFETCH(bool, batch);
        write("Note1.sav", noteBytes("One", ""));
        write("Note2.sav", noteBytes("Two", ""));
        const QString one = env->path("Note1.sav"), two = env->path("Note2.sav"), link = env->path("link.sav");
        QVERIFY(QFile::link(two, link));
        startTool();
        // The optional lets one test body run both ways. In the batch row the lookup is created
        // before any note is open, so it has to keep up with every change that follows.
        std::optional<note::OpenNotesLookup> held;
        if (batch)
            held.emplace();
        // A null pointer tells the called functions to walk the open notes themselves.
        note::OpenNotesLookup *lookup = held ? &*held : nullptr;
        const auto zNoteHolding = [lookup](const QString &file) { return note::zNoteHolding(file, lookup); };
        const auto open = [this, lookup](const QString &file) { note::zDoOpen(file, tool->zNextNote(), lookup); };
        QCOMPARE(zNoteHolding(one), nullptr);
        open(one);
        // Held as a QPointer because this note is closed further down, while the variable is still
        // in scope.
        QPointer<frmNote> first = notes().at(0);
        QCOMPARE(zNoteHolding(one), first.data());
        // Changes just the path word in the tag, with no file opened or saved. A lookup that noted
        // the path only at opening would still answer for Note1.sav.
        first->zSetTagWord(TagWord::FilePath, two);
        QCOMPARE(zNoteHolding(one), nullptr);
        // The link and Note2.sav are the same file, so the question must be settled by the file
        // and not by comparing path texts.
        QCOMPARE(zNoteHolding(link), first.data());
        // No note holds Note1.sav any more, so this opens a second window and does not bring the
        // first one forward.
        open(one);
        QPointer<frmNote> second = notes().at(1);
        QCOMPARE(zNoteHolding(one), second.data());
        // Two notes hold the file: the first of them.
        second->zSetTagWord(TagWord::FilePath, two);
        QCOMPARE(zNoteHolding(two), first.data());
        QVERIFY(first->close());
        // With the first note gone, the second one that holds the same file has to be found.
        // Forgetting the file along with the closed note would give null here.
        QCOMPARE(zNoteHolding(two), second.data());
        QCOMPARE(zNoteHolding(one), nullptr);
    }

    void dateScanGoesOnPastAFileItCannotRead()
    {
        write("Note1.sav", noteBytes("One", "03/18/96"));
        write("Note3.sav", noteBytes("Three", "03/18/96"));
        // A link to nothing cannot be opened, whoever runs the test.
        QVERIFY(QFile::link(env->path("nowhere"), env->path("Note2.sav")));
        startTool();
        env->boxes.answer(MsgAnswer::Ok);
        tool->zOpenDateNotes("03/18/96", 0);
        QCOMPARE(texts(env->boxes.shown()),
                 QStringList{"Lumvik 1.0 - 32 bit|There was a problem opening the .SAV file '" +
                             env->path("Note2.sav") + "'. Error 53 : No such file or directory"});
        QCOMPARE(env->boxes.shown()[0].buttons, platform::MsgButtons::OkOnly);
        QCOMPARE(env->boxes.shown()[0].icon, platform::MsgIcon::None);
        QCOMPARE(captions(), (QStringList{"1 One - Note1.sav - Saved", "2 Three - Note3.sav - Saved"}));
    }

    void folderThatCannotBeListed()
    {
        startTool();
        const QString gone = env->path("gone");
        // The folder is changed after the toolbar window has started, so only the two commands
        // meet the path that does not exist.
        platform::services().programFolder = gone;
        env->boxes.answer(MsgAnswer::Ok);
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopOpenAll_Click();
        tool->zOpenDateNotes("03/18/96", 1);
        // Here the message names the folder, since the listing itself failed before any file was
        // reached. Both commands report it in the same words.
        const QString box = "Lumvik 1.0 - 32 bit|There was a problem opening the .SAV file '" + gone +
                            "'. Error 53 : No such file or directory";
        QCOMPARE(texts(env->boxes.shown()), (QStringList{box, box}));
        QVERIFY(notes().empty());
    }

    void openDateCommand_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("logLines");
        // Every scan logs the empty, the endless and the marker-only file it passes over.
        QTest::newRow("typed date, exact text") << "3/18/96" << QStringList{"1 Short - short.sav - Saved"} << "" << 3;
        QTest::newRow(" Today ") << " Today "
                                 << QStringList{"1 Two - Note2.sav - Saved", "2 Ten - Note10.sav - Saved",
                                                "3 SHOP.SAV - Saved"}
                                 << "" << 3;
        QTest::newRow("empty: nothing") << "" << QStringList{} << "" << 0;
        QTest::newRow("rejected")
            << "12/32/96" << QStringList{}
            << "Invalid date|The date 12/32/96 is not a valid date.\r\n\r\nIt must be in the format of mm/dd/yy." << 0;
        QTest::newRow("failed: the error report")
            << "ab/12/96" << QStringList{}
            << "Lumvik 1.0 - 32 bit|Bad call in 'mnuPopOpenDate'. Error (13) : Type mismatch" << 1;
    }
    void openDateCommand()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, opened);
        QFETCH(QString, box);
        QFETCH(int, logLines);
        makeFixtureFolder();
        startTool();
        env->boxes.answerInput(answer);
        if (!box.isEmpty())
            env->boxes.answer(MsgAnswer::Ok);
        tool->mnuOpenPopDate->trigger();
        const auto &shown = env->boxes.shown();
        QCOMPARE(shown[0].kind, platform::ScriptedMessageBoxes::Kind::Input);
        QCOMPARE(shown[0].title, QStringLiteral("Date"));
        QCOMPARE(shown[0].initial, QString());
        QCOMPARE(shown[0].text,
                 QStringLiteral("Please enter a date for the notes.\r\n\r\nDates should be in the format of "
                                "mm/dd/yy.\r\n\r\nToday is a recognized non-date word."));
        QCOMPARE(shown.size(), size_t(box.isEmpty() ? 1 : 2));
        if (!box.isEmpty())
            QCOMPARE(shown[1].title + '|' + shown[1].text, box);
        QCOMPARE(captions(), opened);
        QCOMPARE(env->beeper.count, 0); // the menu command never beeps
        QCOMPARE(TestEnv::logged().size(), logLines);
    }

    void openNoteCommand()
    {
        write("Note1.sav", noteBytes("One", ""));
        startTool();
        env->dialogs.answerFile(env->path("Note1.sav"));
        tool->mnuPopOpen->trigger();
        env->dialogs.answerCancel();
        tool->mnuOpenPopNote_Click();
        QCOMPARE(env->dialogs.shown().size(), size_t(2));
        const auto &shown = env->dialogs.shown()[0];
        QCOMPARE(shown.kind, Kind::Open);
        QCOMPARE(shown.title, QStringLiteral("Open"));
        QCOMPARE(shown.filter, QStringLiteral("All files (*.*) | *.*|Save Files (*.sav) | *.sav"));
        QCOMPARE(int(shown.filterIndex), 2);
        QCOMPARE(shown.filename, QString());
        QCOMPARE(shown.initDir, env->programFolder());
        QCOMPARE(captions(), QStringList{"1 One - Note1.sav - Saved"});
    }

    void startupOpensTodaysNotes_data()
    {
        QTest::addColumn<QString>("openToday");
        QTest::addColumn<QString>("beepToday");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("beeps");
        const QStringList today{"1 One - Note1.sav - Saved", "2 Two - Note2.sav - Saved"};
        QTest::newRow("OpenToday 1, BeepToday 1") << "1"
                                                  << "1" << today << 2;
        QTest::newRow("OpenToday 1, BeepToday 0") << "1"
                                                  << "0" << today << 0;
        QTest::newRow("OpenToday 0") << "0"
                                     << "1" << QStringList{} << 0;
        QTest::newRow("OpenToday -1 is not the checked state") << "-1"
                                                               << "1" << QStringList{} << 0;
        QTest::newRow("nothing stored") << ""
                                        << "" << QStringList{} << 0;
    }
    void startupOpensTodaysNotes()
    {
        QFETCH(QString, openToday);
        QFETCH(QString, beepToday);
        QFETCH(QStringList, opened);
        QFETCH(int, beeps);
        write("Note1.sav", noteBytes("One", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/18/96"));
        write("Note3.sav", noteBytes("Three", "03/19/96"));
        write("Note4.sav", noteBytes("Four", "3/18/96")); // today, but not in the form of today's date text
        if (!openToday.isEmpty()) {
            env->settings.write("Dabbit", "Settings", "OpenToday", openToday);
            env->settings.write("Dabbit", "Settings", "BeepToday", beepToday);
        }
        startTool();
        QCOMPARE(captions(), opened);
        QCOMPARE(env->beeper.count, beeps);
        QCOMPARE(platform::services().windows.nameAt(0), QStringLiteral("frmTool"));
        QVERIFY(env->boxes.shown().empty());
    }

    // Every note opens a window: Open All of more than 500 files asks first, and No opens none.
    void openAllOfManyFilesAsksFirst_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("answer"); // empty: no question
        QTest::addColumn<int>("opened");
        QTest::newRow("500 files: no question") << 500 << "" << 1;
        QTest::newRow("501 files, No: nothing opens") << 501 << "No" << 0;
        QTest::newRow("501 files, Yes: all open") << 501 << "Yes" << 1;
    }
    void openAllOfManyFilesAsksFirst()
    {
        QFETCH(int, files);
        QFETCH(QString, answer);
        QFETCH(int, opened);
        startTool();
        // One note among files that are none, which Open All passes over without a word.
        QVERIFY(TestEnv::writeFile(env->path("a note.sav"), datedNote("A")));
        for (int i = 1; i < files; ++i)
            QVERIFY(TestEnv::writeFile(env->path(QString("other%1.sav").arg(i)), "no note\r\n"));
        if (!answer.isEmpty())
            env->boxes.answer(answer == "Yes" ? MsgAnswer::Yes : MsgAnswer::No);
        tool->mnuPopOpenAll_Click();
        QCOMPARE(int(notes().size()), opened);
        QCOMPARE(env->boxes.shown().size(), size_t(answer.isEmpty() ? 0 : 1));
        if (answer.isEmpty())
            return;
        const auto &box = env->boxes.shown().at(0);
        QCOMPARE(box.text, QStringLiteral("Open all 501 notes?"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(box.title, QStringLiteral("Lumvik 1.0 - 32 bit"));
    }

    // A scan goes on past a note file that broke between the listing and its read: the person
    // is told which file and why, the other notes come through, and nothing is written.
    void scanGoesOnPastABrokenFile_data()
    {
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said"); // "@": the broken file
        const QString report = "Bad call in 'zDoOpen'. Error (%1) : @: %2";
        const QString box = "There was a problem opening the .SAV file '@'. Error %1 : %2";
        const QList<std::tuple<const char *, int, QString>> faults{
            {"folder", 75, "Is a directory"},
            {"unreadable", 75, "Permission denied"},
            {"deleted", 53, "No such file or directory"},
            // A FIFO put in a note's place: opened as a file, it would wait for a writer for good.
            {"pipe", 75, "No longer a regular file"}};
        for (const auto &[fault, number, why] : faults) {
            // Opening a note takes what is no regular file for no note file.
            const bool noFile = QString(fault) == "folder" || QString(fault) == "pipe";
            const QString openSaid =
                noFile ? "Bad call in 'zDoOpen'. Error (75) : @ is not a note file" : report.arg(number).arg(why);
            QTest::addRow("Open All, %s", fault) << "all" << fault << openSaid;
            QTest::addRow("date scan, %s", fault) << "date" << fault << box.arg(number).arg(why);
            QTest::addRow("history, %s", fault) << "history" << fault << box.arg(number).arg(why);
        }
    }
    void scanGoesOnPastABrokenFile()
    {
        QFETCH(QString, scan);
        QFETCH(QString, fault);
        QFETCH(QString, said);
        startTool();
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
            if (fault == "pipe")
                plant("pipe", strFile);
            return 0;
        };
        const QString message = QString(said).replace('@', broken);

        env->boxes.answer(MsgAnswer::Ok);
        const QStringList seen = runScan(scan);
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, message);
        QCOMPARE(seen, (scan == "history" ? QStringList{"a.sav", "c.sav"}
                                          : QStringList{"1 A - a.sav - Saved", "2 C - c.sav - Saved"}));
        QCOMPARE(TestEnv::readFile(env->path("a.sav")), datedNote("A"));
        QCOMPARE(TestEnv::readFile(env->path("c.sav")), datedNote("C"));
        if (fault == "unreadable")
            QCOMPARE(TestEnv::readFile(broken), datedNote("B"));
    }

    // The scans list the folder and read the beginnings of its files through the platform's
    // folders. A folder that cannot be listed ends the scan with a message that names it; a file
    // whose read fails halfway costs the scan that file alone.
    void folderLayerFaultsAreReported_data()
    {
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("fault"); // "list": the folder; "read": b.sav
        QTest::addColumn<QString>("said");  // "@": the folder or b.sav
        QTest::addColumn<QStringList>("opened");
        const QString box = "There was a problem opening the .SAV file '@'. Error 75 : %1";
        const QStringList others{"1 A - a.sav - Saved", "2 C - c.sav - Saved"};
        QTest::newRow("Open All, folder not listed") << "all"
                                                     << "list" << box.arg("Permission denied") << QStringList{};
        QTest::newRow("date scan, folder not listed") << "date"
                                                      << "list" << box.arg("Permission denied") << QStringList{};
        QTest::newRow("history, folder not listed")
            << "history"
            << "list"
            << "Bad call in 'zShowHistory'. Error (75) : Permission denied" << QStringList{};
        QTest::newRow("date scan, a read fails") << "date"
                                                 << "read" << box.arg("Input/output error") << others;
        QTest::newRow("history, a read fails")
            << "history"
            << "read" << box.arg("Input/output error") << QStringList{"a.sav", "c.sav"};
    }
    void folderLayerFaultsAreReported()
    {
        QFETCH(QString, scan);
        QFETCH(QString, fault);
        QFETCH(QString, said);
        QFETCH(QStringList, opened);
        startTool();
        for (const char *title : {"A", "B", "C"})
            QVERIFY(TestEnv::writeFile(env->path(QString(title).toLower() + ".sav"), datedNote(title)));
        platform::FailingFolders folders;
        if (fault == "list")
            folders.listFails.insert(env->programFolder(), EACCES);
        else
            folders.readFails.insert("b.sav", EIO);
        platform::services().folders = &folders;
        const auto restore = qScopeGuard([] { platform::services().folders = nullptr; });
        const QString message = QString(said).replace('@', fault == "list" ? env->programFolder() : env->path("b.sav"));

        env->boxes.answer(MsgAnswer::Ok);
        QCOMPARE(runScan(scan), opened);
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, message);
        // The history's report of a folder it cannot list is logged too.
        if (scan == "history" && fault == "list")
            QCOMPARE(TestEnv::logged(), QStringList{message});
    }

    // As the program starts: the toolbar window is made while the date scan goes on, and today's
    // notes open from its result after that, before the window shows, whether the scan ran on a
    // thread or in the program started for it. A note the date index vouches for opens unread; an
    // entry that says today of a version of a file that is not the one there now opens nothing. A
    // scan begun for a day that has turned by the time the notes open is not taken, nor is one
    // whose program gives no result.
    void startupOpensTodaysNotesBeforeTheWindowShows_data()
    {
        QTest::addColumn<QString>("scannedFor");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("keptEntries"); // in the index once the scan has ended
        QTest::newRow("today, on a thread") << "03/18/96"
                                            << "" << 1;
        QTest::newRow("today, in a program of its own") << "03/18/96" << LUMVIK_DATE_SCAN_PROGRAM << 1;
        QTest::newRow("a program that gives no result") << "03/18/96"
                                                        << "/bin/true" << 2;
        QTest::newRow("the day before") << "03/17/96" << LUMVIK_DATE_SCAN_PROGRAM << 1;
        QTest::newRow("any day") << ""
                                 << "" << 1;
    }
    void startupOpensTodaysNotesBeforeTheWindowShows()
    {
        QFETCH(QString, scannedFor);
        QFETCH(QString, program);
        QFETCH(int, keptEntries);
        write("Note1.sav", noteBytes("One", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/19/96"));
        env->settings.write("Dabbit", "Settings", "OpenToday", "1");
        const QString index = collection::zDateIndexFile(env->programFolder());
        platform::FileFacts stale = platform::zFileFacts(env->path("Note2.sav"));
        stale.changedNs -= 1;
        QVERIFY(collection::zStoreDateIndex(
            index, {{"Note1.sav", platform::zFileFacts(env->path("Note1.sav")), QStringLiteral("03/18/96")},
                    {"Note2.sav", stale, QStringLiteral("03/18/96")}}));
        collection::zScanAhead(env->programFolder(), collection::kDateScanLines, index, scannedFor, program);
        collection::zHoldDateNotes();
        tool = new frmTool;
        QCOMPARE(captions(), QStringList());
        collection::zOpenHeldDateNotes();
        // The index is kept only once the window has been drawn: the stale entry goes then (Note2,
        // written just now, is not recorded yet).
        QCOMPARE(collection::zLoadDateIndex(index).size(), 2);
        collection::zFinishScanAhead();
        collection::zEndScanAhead();
        QCOMPARE(collection::zLoadDateIndex(index).size(), keptEntries);
        QCOMPARE(captions(), QStringList{"1 One - Note1.sav - Saved"});
        QVERIFY(!tool->isVisible());
        // Held no more: a later command opens at once.
        write("Note3.sav", noteBytes("Three", "03/18/96"));
        tool->zOpenDateNotes("03/18/96", 0);
        QCOMPARE(captions(), (QStringList{"1 One - Note1.sav - Saved", "2 Three - Note3.sav - Saved"}));
    }
};

// Supplies main() for this test program and runs the private slots. Helpers such as startTool and
// write are declared outside the slots section, so they are not run as tests.
QTEST_MAIN(TestOpen)
#include "tst_open.moc"
