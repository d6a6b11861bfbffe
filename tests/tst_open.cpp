// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "collection/FolderScan.h"
#include "collection/OpenCommands.h"
#include "common/modCommon.h"
#include "note/NewNote.h"
#include "note/NoteOpen.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <optional>

#include <sys/stat.h>

using namespace modCommon;
using platform::MsgAnswer;
using Kind = platform::ScriptedDialogBackend::Kind;

namespace {
QByteArray noteBytes(const QByteArray &title, const QByteArray &date)
{
    return notebytes::zNoteFile({.title = title, .date = date, .text = {title + " text"}});
}

QStringList captions()
{
    QStringList found;
    for (frmNote *n : notes())
        found << n->windowTitle();
    return found;
}

QStringList texts(const std::vector<platform::ScriptedMessageBoxes::Shown> &boxes)
{
    QStringList found;
    for (const auto &b : boxes)
        found << b.title + '|' + b.text;
    return found;
}

} // namespace

class TestOpen : public TestFixture {
    Q_OBJECT

private:
    QPointer<frmTool> tool;
    void startTool()
    {
        tool = new frmTool;
        tool->show();
    }
    void write(const QString &name, const QByteArray &bytes) { QVERIFY(TestEnv::writeFile(env->path(name), bytes)); }

    // Valid notes for today (03/18/96) and another day, each kind of entry that is no note file.
    void makeFixtureFolder()
    {
        write("Note10.sav", noteBytes("Ten", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/18/96"));
        write("SHOP.SAV", noteBytes("", "03/18/96"));
        write("other.sav", noteBytes("Other", "12/25/96"));
        write("short.sav", noteBytes("Short", "3/18/96"));
        write("plain.sav", "just some text\r\n[HEADER] x\r\n[DATESPECIFIC] 03/18/96\r\n");
        write("empty.sav", "");
        write("marker-only.sav", notebytes::kMarkerLine);
        write("Note3", noteBytes("No extension", "03/18/96"));
        QVERIFY(QDir(env->programFolder()).mkdir("x.sav"));
        QCOMPARE(::mkfifo(QFile::encodeName(env->path("y.sav")).constData(), 0600), 0);
        QFile huge(env->path("huge.sav"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(50LL * 1024 * 1024)); // no line end in 50 MB
    }

private slots:
    void fileNameOrder()
    {
        QList<QByteArray> names{"Note10.sav", "note1.sav", "Note2.sav", "b.sav",     "A.sav",
                                "Note02.sav", "x9y10.sav", "x9y9.sav",  "Note2a.sav"};
        std::sort(names.begin(), names.end(), collection::zFileNameLess);
        QCOMPARE(names, (QList<QByteArray>{"A.sav", "b.sav", "note1.sav", "Note02.sav", "Note2.sav", "Note2a.sav",
                                           "Note10.sav", "x9y9.sav", "x9y10.sav"}));
        QVERIFY(collection::zIsNoteFileName("SHOP.SAV"));
        QVERIFY(collection::zIsNoteFileName("Note1.Sav"));
        QVERIFY(!collection::zIsNoteFileName(".sav"));
        QVERIFY(!collection::zIsNoteFileName("Note3"));
        QVERIFY(!collection::zIsNoteFileName("a.sav.txt"));
    }

    void firstLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF, LF and CR each end a line")
            << QByteArray("a\r\nb\nc\rd\r\n") << 3 << QStringList{"a", "b", "c"};
        QTest::newRow("fewer lines than asked") << notebytes::kMarkerLine << 3 << QStringList{notebytes::kMarker};
        QTest::newRow("last line without line end") << QByteArray("a\r\nb") << 3 << QStringList{"a", "b"};
        QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nc\r\n") << 3 << QStringList{"a", "", "c"};
        QTest::newRow("empty bytes") << QByteArray() << 3 << QStringList{};
        QTest::newRow("none asked") << QByteArray("a\r\n") << 0 << QStringList{};
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF"
                                                      "caf\xC3\xA9\r\nx")
                                        << 1 << QStringList{"caf\u00E9"};
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80\r\nx") << 1 << QStringList{"caf\u00E9 \u20AC"};
        QTest::newRow("a bad byte after the lines asked for is not looked at")
            << QByteArray("caf\xC3\xA9\r\n\xFF") << 1 << QStringList{"caf\u00E9"};
    }
    void firstLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, wanted);
        QFETCH(QStringList, lines);
        QCOMPARE(collection::zFirstLines(bytes, wanted), lines);
    }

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

    // A folder large enough to be read by several threads keeps every file in name order, each
    // with its own lines.
    void largeFolderScanKeepsOrderAndLines()
    {
        const int count = 5000;
        for (int i = 1; i <= count; ++i)
            write(QStringLiteral("n%1.sav").arg(i), noteBytes("T" + QByteArray::number(i), "01/01/01"));
        write("n77.sav", ""); // an empty one among them stays in its place
        const std::vector<collection::ScannedFile> files = collection::zScanNoteFolder(env->programFolder(), 3);
        QCOMPARE(files.size(), size_t(count));
        for (int i = 1; i <= count; ++i) {
            const collection::ScannedFile &f = files[size_t(i - 1)];
            QCOMPARE(f.path, env->path(QStringLiteral("n%1.sav").arg(i)));
            const QStringList lines = i == 77 ? QStringList{}
                                              : QStringList{notebytes::kMarker, QStringLiteral("[HEADER] T%1").arg(i),
                                                            "[DATESPECIFIC] 01/01/01"};
            QCOMPARE(f.lines, lines);
        }
    }

    // A scan begun ahead answers the first scan of its folder and lines as a scan then would,
    // its failure included; any other scan reads the folder as it is now.
    void scanAheadAnswersOnceForItsFolderAndLines()
    {
        const auto summary = [](const std::vector<collection::ScannedFile> &files) {
            QStringList found;
            for (const collection::ScannedFile &f : files)
                found << QFileInfo(f.path).fileName() + ':' + f.lines.join('|');
            return found;
        };
        write("a.sav", noteBytes("A", "03/18/96"));
        write("b.sav", noteBytes("B", "03/18/96"));
        const QStringList now = summary(collection::zScanNoteFolder(env->programFolder(), 3));
        const QStringList twoLines = summary(collection::zScanNoteFolder(env->programFolder(), 2));
        collection::zScanAhead(env->programFolder(), 3);
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 2)), twoLines); // other lines: scanned anew
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 3)), now);
        write("c.sav", noteBytes("C", "03/18/96"));
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 3)).size(), 3);

        const QString gone = env->path("gone");
        const int failure = zFailureNumber([&] { collection::zScanNoteFolder(gone, 3); });
        QVERIFY(failure != 0);
        collection::zScanAhead(gone, 3);
        QCOMPARE(zFailureNumber([&] { collection::zScanNoteFolder(gone, 3); }), failure);

        // One nobody takes is let go of; the next scan reads the folder.
        collection::zScanAhead(env->programFolder(), 3);
        collection::zDropScanAhead();
        write("d.sav", noteBytes("D", "03/18/96"));
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 3)).size(), 4);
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
        QTest::newRow("marker after other text") << "x " + marker + "\r\n" << true;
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
        tool->zMenuEntry("mnuPopOpenAll")->trigger();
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
        QVERIFY(QFile::link(env->path("Note1.sav"), env->path("Note2.sav")));
        write("Note3.sav", noteBytes("Three", "03/18/96"));
        startTool();
        tool->mnuPopOpenAll_Click();
        QCOMPARE(captions(), (QStringList{"1 One - Note1.sav - Saved", "2 Three - Note3.sav - Saved"}));
    }

    // The same file, reached by another path, counts as open: the note reader's own test.
    void dateScanLeavesOpenNotesAlone()
    {
        write("Note1.sav", noteBytes("One", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/18/96"));
        QTemporaryDir elsewhere;
        const QString link = elsewhere.path() + "/link.sav";
        QVERIFY(QFile::link(env->path("Note2.sav"), link));
        startTool();
        tool->zDoOpen(link);
        QCOMPARE(captions(), QStringList{"1 Two - link.sav - Saved"});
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
        std::optional<note::OpenNotesLookup> held;
        if (batch)
            held.emplace();
        note::OpenNotesLookup *lookup = held ? &*held : nullptr;
        const auto zNoteHolding = [lookup](const QString &file) { return note::zNoteHolding(file, lookup); };
        const auto open = [this, lookup](const QString &file) { note::zDoOpen(file, tool->zNextNote(), lookup); };
        QCOMPARE(zNoteHolding(one), nullptr);
        open(one);
        QPointer<frmNote> first = notes().at(0);
        QCOMPARE(zNoteHolding(one), first.data());
        first->zSetTagWord(TagWord::FilePath, two);
        QCOMPARE(zNoteHolding(one), nullptr);
        QCOMPARE(zNoteHolding(link), first.data());
        open(one);
        QPointer<frmNote> second = notes().at(1);
        QCOMPARE(zNoteHolding(one), second.data());
        // Two notes hold the file: the first of them.
        second->zSetTagWord(TagWord::FilePath, two);
        QCOMPARE(zNoteHolding(two), first.data());
        QVERIFY(first->close());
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
        platform::services().programFolder = gone;
        env->boxes.answer(MsgAnswer::Ok);
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopOpenAll_Click();
        tool->zOpenDateNotes("03/18/96", 1);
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
        tool->zMenuEntry("mnuOpenPopDate")->trigger();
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
        tool->zMenuEntry("mnuPopOpen")->trigger();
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

    // As the program starts: the toolbar window is made while the date scan goes on, and today's
    // notes open from its result after that, before the window shows.
    void startupOpensTodaysNotesBeforeTheWindowShows()
    {
        write("Note1.sav", noteBytes("One", "03/18/96"));
        write("Note2.sav", noteBytes("Two", "03/19/96"));
        env->settings.write("Dabbit", "Settings", "OpenToday", "1");
        collection::zScanAhead(env->programFolder(), collection::kDateScanLines);
        collection::zHoldDateNotes();
        tool = new frmTool;
        QCOMPARE(captions(), QStringList());
        collection::zOpenHeldDateNotes();
        QCOMPARE(captions(), QStringList{"1 One - Note1.sav - Saved"});
        QVERIFY(!tool->isVisible());
        // Held no more: a later command opens at once.
        write("Note3.sav", noteBytes("Three", "03/18/96"));
        tool->zOpenDateNotes("03/18/96", 0);
        QCOMPARE(captions(), (QStringList{"1 One - Note1.sav - Saved", "2 Three - Note3.sav - Saved"}));
    }
};

QTEST_MAIN(TestOpen)
#include "tst_open.moc"
