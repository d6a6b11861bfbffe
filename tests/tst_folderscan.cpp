// SPDX-License-Identifier: GPL-3.0-or-later
// The folder scan: which files are note files and in what order, their first lines, a scan begun ahead.
#include "TestFixture.h"

#include "NoteBytes.h"
#include "collection/FolderScan.h"
#include "note/NoteFile.h"

#include <QtTest>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

using namespace note;

namespace {
// The first three lines of a small note, without its font line. readLines_data joins kFontLine on
// where a row wants it, so one row can put that line ahead of the date line instead.
const QByteArray kTop = "[LUMVIK NOTE]\r\n[HEADER] T\r\n[DATESPECIFIC] D\r\n";
const QByteArray kFontLine = "[FONTDATA] \"Arial\" \"9\" \"False\" \"False\"\r\n";

// The length depends on the title and date alone, so two notes with titles and dates of equal
// length are the same size. The index test needs this to rewrite a.sav with another date and leave
// its size as it was.
QByteArray noteBytes(const QByteArray &title, const QByteArray &date)
{
    return notebytes::zNoteFile({.title = title, .date = date, .text = {title + " text"}});
}

// An hour back: a rewrite in the same tick of the file system's clock still moves the time.
void setBack(const QString &strFile)
{
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time, set 3600 seconds back with zero nanoseconds.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    // A failed QVERIFY in a helper returns from the helper alone: the test is marked failed, but
    // its caller runs on.
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(strFile).constData(), times, 0) == 0);
}

// What the date scan makes of each file, whatever the day, and which files the index vouched for.
QStringList findings(const std::vector<collection::ScannedFile> &files, QStringList *indexed = nullptr)
{
    // One string per file, such as "a.sav:" followed by the match as a number, a colon and the
    // date. The order of the scan is kept, so comparing two such lists also compares the order of
    // the files.
    QStringList found;
    for (const collection::ScannedFile &f : files) {
        const collection::DateFinding d = collection::zFindDate(f);
        found << QFileInfo(f.path).fileName() + ':' + QString::number(int(d.match)) + ':' + d.date;
        // Names are appended to what the list already holds, so a caller passes an empty list.
        // With the default null pointer the flag is not looked at.
        if (indexed && f.indexed)
            *indexed << QFileInfo(f.path).fileName();
    }
    return found;
}

// Given to zScanIndexed as its time, this makes files written a moment ago count as settled, so
// they can be recorded. The "recent" row passes 0 instead and expects nothing to be recorded.
constexpr qint64 kFarAhead = std::numeric_limits<qint64>::max();
} // namespace

class TestFolderScan : public TestFixture {
    Q_OBJECT

private:
    // Writing a name a second time replaces the file; the tests use that to empty n77.sav and to
    // rewrite a.sav.
    void write(const QString &name, const QByteArray &bytes) { QVERIFY(TestEnv::writeFile(env->path(name), bytes)); }

private slots:
    void fileNameOrder()
    {
        // The names mix letter cases, numbers of different length and a leading zero. Sorted as
        // plain bytes, Note10.sav would come before Note2.sav and every capital before "b".
        QList<QByteArray> names{"Note10.sav", "note1.sav", "Note2.sav", "b.sav",     "A.sav",
                                "Note02.sav", "x9y10.sav", "x9y9.sav",  "Note2a.sav"};
        std::sort(names.begin(), names.end(), collection::zFileNameLess);
        // Letter case is ignored and a run of digits counts as a number: 1, 2, 2, 10. Note02 and
        // Note2 tie on the number, and the one with the leading zero goes first. A later run
        // counts the same way, so x9y9 precedes x9y10.
        QCOMPARE(names, (QList<QByteArray>{"A.sav", "b.sav", "note1.sav", "Note02.sav", "Note2.sav", "Note2a.sav",
                                           "Note10.sav", "x9y9.sav", "x9y10.sav"}));
        // The suffix counts in any letter case, but it must end the name and have something before
        // it.
        QVERIFY(collection::zIsNoteFileName("SHOP.SAV"));
        QVERIFY(collection::zIsNoteFileName("Note1.Sav"));
        QVERIFY(!collection::zIsNoteFileName(".sav"));
        QVERIFY(!collection::zIsNoteFileName("Note3"));
        QVERIFY(!collection::zIsNoteFileName("a.sav.txt"));
    }

    // The listing sorts by zFileNameKey, then the bytes: every pair must order as zFileNameLess does.
    void fileNameKeyOrdersAsNames()
    {
        // The odd characters are the neighbours of the ranges a key has to treat specially: "/"
        // and ":" enclose the digits, "@" and "[" the capitals, "`" and "{" the small letters.
        // Bytes from 0x80 up are negative where char is signed. The 300-digit names fit no integer
        // type and differ in their last digit, so a key that converts or shortens numbers would
        // fail here.
        const QList<QByteArray> names{"",
                                      "a",
                                      "A",
                                      "a0",
                                      "a00",
                                      "a000b",
                                      "a0b",
                                      "a1",
                                      "a01",
                                      "a10",
                                      "a9",
                                      "a09z",
                                      "ab",
                                      "a/",
                                      "a:",
                                      "a@",
                                      "a[",
                                      "a_",
                                      "a`",
                                      "a{",
                                      "a~",
                                      "a\x7f",
                                      "a\xc3\xa9",
                                      "a\xff",
                                      "9",
                                      "10",
                                      "0",
                                      "00",
                                      "x9y10",
                                      "x9y9",
                                      "x9Y9",
                                      "N2a",
                                      "n2A",
                                      QByteArray(300, '7'),
                                      QByteArray(299, '7') + '8',
                                      "a1b2c3",
                                      "a1b02c3"};
        // Each pair is tried both ways round, and each name against itself, where neither side may
        // say "less".
        for (const QByteArray &a : names)
            for (const QByteArray &b : names) {
                const QByteArray ka = collection::zFileNameKey(a);
                const QByteArray kb = collection::zFileNameKey(b);
                // The bytes decide only between names that share a key. A key that lost a
                // difference zFileNameLess acts on would show up here as a wrong order.
                const bool keyedLess = ka != kb ? ka < kb : a < b;
                // QFAIL leaves the test at the first pair that disagrees. Latin-1 turns each byte
                // into one character, so names that are not valid UTF-8 can still be told apart in
                // the message.
                if (keyedLess != collection::zFileNameLess(a, b))
                    QFAIL(qPrintable(QStringLiteral("%1 / %2").arg(QString::fromLatin1(a), QString::fromLatin1(b))));
            }
    }

    void firstLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QStringList>("lines");
        // CR LF has to count as one line end: taken as two, it would put an empty line between "a"
        // and "b". The fourth line, "d", is past the three asked for.
        QTest::newRow("CR LF, LF and CR each end a line")
            << QByteArray("a\r\nb\nc\rd\r\n") << 3 << QStringList{"a", "b", "c"};
        // The list is as short as the content: it is not filled up to the number asked for.
        QTest::newRow("fewer lines than asked") << notebytes::kMarkerLine << 3 << QStringList{notebytes::kMarker};
        QTest::newRow("last line without line end") << QByteArray("a\r\nb") << 3 << QStringList{"a", "b"};
        QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nc\r\n") << 3 << QStringList{"a", "", "c"};
        // No bytes means no lines, not one empty line. The empty file in the large folder test
        // relies on the same rule.
        QTest::newRow("empty bytes") << QByteArray() << 3 << QStringList{};
        QTest::newRow("none asked") << QByteArray("a\r\n") << 0 << QStringList{};
        // The literal is split after the BOM because a hex escape takes in every hex digit that
        // follows: "\xBFcaf" would be read as one escape. The BOM itself must not appear in the
        // line.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF"
                                                      "caf\xC3\xA9\r\nx")
                                        << 1 << QStringList{"caf\u00E9"};
        // 0xE9 followed by a space is not valid UTF-8, so the line is read as Windows-1252, where
        // 0xE9 is é and 0x80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80\r\nx") << 1 << QStringList{"caf\u00E9 \u20AC"};
        // 0xFF is not valid anywhere in UTF-8. If it counted, the first line would be taken for
        // Windows-1252 and C3 A9 would come out as two characters instead of é.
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

    // A folder large enough to be read by several threads keeps every file in name order, each
    // with its own lines.
    void largeFolderScanKeepsOrderAndLines()
    {
        // In name order the numbers count by value, so file i must stand at index i - 1. Any
        // mix-up between threads shows as a wrong path or a wrong title.
        const int count = 5000;
        for (int i = 1; i <= count; ++i)
            write(QStringLiteral("n%1.sav").arg(i), noteBytes("T" + QByteArray::number(i), "01/01/01"));
        write("n77.sav", ""); // an empty one among them stays in its place
        const std::vector<collection::ScannedFile> files = collection::zScanNoteFolder(env->programFolder(), 3);
        // This has to come before the loop: a failed comparison ends the test, so the indexing
        // below stays within the vector.
        QCOMPARE(files.size(), size_t(count));
        for (int i = 1; i <= count; ++i) {
            const collection::ScannedFile &f = files[size_t(i - 1)];
            QCOMPARE(f.path, env->path(QStringLiteral("n%1.sav").arg(i)));
            // The title carries the file's own number, so files[77] must hold "[HEADER] T78",
            // while files[76], the emptied n77.sav, has no lines at all.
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
        // Puts name and lines into one string per file, so that two scans can be compared whole,
        // order included.
        const auto summary = [](const std::vector<collection::ScannedFile> &files) {
            QStringList found;
            for (const collection::ScannedFile &f : files)
                found << QFileInfo(f.path).fileName() + ':' + f.lines.join('|');
            return found;
        };
        write("a.sav", noteBytes("A", "03/18/96"));
        write("b.sav", noteBytes("B", "03/18/96"));
        // Both yardsticks are taken before any scan is begun ahead, so they come from plain scans
        // of the folder.
        const QStringList now = summary(collection::zScanNoteFolder(env->programFolder(), 3));
        const QStringList twoLines = summary(collection::zScanNoteFolder(env->programFolder(), 2));
        collection::zScanAhead(env->programFolder(), 3);
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 2)), twoLines); // other lines: scanned anew
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 3)), now);
        // By now the scan begun ahead has been used. An answer kept for a second use would still
        // list two files, not three.
        write("c.sav", noteBytes("C", "03/18/96"));
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 3)).size(), 3);

        // Nothing creates this folder, so scanning it has to fail.
        const QString gone = env->path("gone");
        const int failure = zFailureNumber([&] { collection::zScanNoteFolder(gone, 3); });
        // Without this check the comparison below would also pass if neither scan failed, with 0
        // on both sides.
        QVERIFY(failure != 0);
        // The failure must not surface here. It is held until the scan that takes the result,
        // which then reports the same number as a plain scan.
        collection::zScanAhead(gone, 3);
        QCOMPARE(zFailureNumber([&] { collection::zScanNoteFolder(gone, 3); }), failure);

        // One nobody takes is let go of; the next scan reads the folder.
        collection::zScanAhead(env->programFolder(), 3);
        collection::zDropScanAhead();
        // Written after the drop, so an answer left over from the scan ahead could lack this
        // fourth file.
        write("d.sav", noteBytes("D", "03/18/96"));
        QCOMPARE(summary(collection::zScanNoteFolder(env->programFolder(), 3)).size(), 4);
    }

    // What the date index vouches for is taken without reading the file; whatever else befell the
    // files or the index, the date scan finds what a scan that reads every file finds.
    void dateIndexNeverStandsForAnotherVersion_data()
    {
        // "change" is a keyword that the test compares with its own strings, so a new row needs a
        // matching branch there. "indexed" lists the files the second scan may take from the index
        // without reading them.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("indexed");
        const QStringList all{"a.sav", "b.sav", "c.sav"};
        QTest::newRow("nothing changed") << "" << all;
        // The size stays the same, so the size alone cannot give the rewrite away.
        QTest::newRow("rewritten in place, same size") << "rewrite a" << QStringList{"b.sav", "c.sav"};
        QTest::newRow("replaced by a rename") << "rename over b" << QStringList{"a.sav", "c.sav"};
        // d.sav has no entry and must be read, while the three known files are still vouched for.
        QTest::newRow("a new note") << "new d" << all;
        QTest::newRow("a note gone") << "remove c" << QStringList{"a.sav", "b.sav"};
        // The cut leaves the first entry whole and breaks the second, so a.sav alone is still
        // vouched for.
        QTest::newRow("index cut short in a line") << "cut index" << QStringList{"a.sav"};
        QTest::newRow("entries that swap two files' versions") << "swap a b" << QStringList{"c.sav"};
        QTest::newRow("no index of ours") << "garbage index" << QStringList{};
        // No file is edited in this row. The first scan records nothing, so the second has nothing
        // to go by and reads them all.
        QTest::newRow("changed within the settling time") << "recent" << QStringList{};
    }
    void dateIndexNeverStandsForAnotherVersion()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, indexed);
        write("a.sav", noteBytes("A", "03/18/96"));
        write("b.sav", noteBytes("B", "03/19/96"));
        // A file that is no note is recorded too, and the index can vouch for it as for the
        // others.
        write("c.sav", "not a note\r\n");
        write("e.sav", ""); // logged at every scan: read each time, never recorded
        for (const char *name : {"a.sav", "b.sav", "c.sav", "e.sav"})
            setBack(env->path(name));
        const QString folder = env->programFolder();
        std::vector<collection::DateIndexEntry> index;
        bool changed = false;
        // Starting from an empty index, this scan has to read every file, and it fills "index"
        // with what later scans may rely on.
        collection::zScanIndexed(folder, {}, change == "recent" ? 0 : kFarAhead, index, changed);
        QCOMPARE(changed, change != "recent");
        QByteArray bytes = collection::zWriteDateIndex(index);
        // Every entry written must be read back; one lost on the way would merely make the scan
        // slower and go unnoticed.
        QCOMPARE(collection::zReadDateIndex(bytes).size(), qsizetype(index.size()));

        if (change == "rewrite a")
            write("a.sav", noteBytes("A", "03/20/96"));
        // The new file is the same size as the old b.sav and takes its name in one step. Its first
        // name lacks the suffix, and the rename leaves nothing behind under it.
        if (change == "rename over b") {
            write("new", noteBytes("B", "03/20/96"));
            QVERIFY(::rename(QFile::encodeName(env->path("new")), QFile::encodeName(env->path("b.sav"))) == 0);
        }
        if (change == "new d")
            write("d.sav", noteBytes("D", "03/18/96"));
        if (change == "remove c")
            QVERIFY(QFile::remove(env->path("c.sav")));
        // Finds the end of the second line, which is the first entry, and keeps 10 bytes more, so
        // the text stops inside the second entry.
        if (change == "cut index")
            bytes.truncate(bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 10);
        if (change == "swap a b") {
            QList<QByteArray> lines = bytes.split('\n');
            // Makes sure that the entries follow the first line in name order with the name in the
            // middle. The cuts below search for the names and would go wrong if one were not
            // found.
            QVERIFY(lines[1].contains(" a.sav ") && lines[2].contains(" b.sav "));
            const QByteArray a = lines[1], b = lines[2];
            // What stands before the name is exchanged; the name and what follows it stay. Both
            // lines remain well formed, but each now gives the other file's version, so neither
            // a.sav nor b.sav may be vouched for.
            lines[1] = b.left(b.indexOf(" b.sav")) + a.mid(a.indexOf(" a.sav"));
            lines[2] = a.left(a.indexOf(" a.sav")) + b.mid(b.indexOf(" b.sav"));
            bytes = lines.join('\n');
        }
        // The entries stay intact and only the first line is another one, so that line alone must
        // be enough to have the whole index refused.
        if (change == "garbage index")
            bytes = "[LUMVIK NOTE STATE] 1\n" + bytes.mid(bytes.indexOf('\n') + 1);

        // The known index comes from the bytes, after any damage done above, and not from the
        // entries still in memory. It stays apart from "index", which the next scan fills anew.
        const collection::DateIndex known = collection::zReadDateIndex(bytes);
        QStringList vouched;
        const QStringList found =
            findings(collection::zScanIndexed(folder, known, kFarAhead, index, changed), &vouched);
        // The yardstick: a scan without any index, which reads each file as it now is.
        const std::vector<collection::ScannedFile> all =
            collection::zScanNoteFolder(folder, collection::kDateScanLines);
        QCOMPARE(found, findings(all));
        QCOMPARE(vouched, indexed);
        // A scan also reports a change when no file was touched but the index had to be mended, as
        // with the cut, swapped and refused ones.
        QCOMPARE(changed, change != "");
        // For one day: only what the date scan of that day acts on, the same whether read or vouched for.
        std::vector<collection::ScannedFile> ofTheDay;
        // Filters the full scan by hand, to compare with what zScanIndexed returns when it is
        // given the day itself.
        for (const collection::ScannedFile &f : all)
            if (collection::zMatchDate(f, "03/18/96") != collection::DateMatch::PassOver)
                ofTheDay.push_back(f);
        std::vector<collection::DateIndexEntry> sameIndex;
        QCOMPARE(findings(collection::zScanIndexed(folder, known, kFarAhead, sameIndex, changed, "03/18/96")),
                 findings(ofTheDay));
        // Naming a day narrows the files returned, not the entries recorded. Otherwise a scan for
        // one day would drop the other files from the index.
        QVERIFY(sameIndex == index);
    }

    // The columns hold what the reader must find in the bytes. The date does double duty:
    // readLines also checks the date scan against it.
    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");

        const QByteArray top = kTop + kFontLine;
        QTest::newRow("the line end after the text is the writer's") << top + "Milk\r\nBread\r\n"
                                                                     << "T"
                                                                     << "D"
                                                                     << "Milk\nBread";
        QTest::newRow("an empty last line is a trailing line break") << top + "Milk\r\nBread\r\n\r\n"
                                                                     << "T"
                                                                     << "D"
                                                                     << "Milk\nBread\n";
        QTest::newRow("ends right after the font line") << top << "T"
                                                        << "D"
                                                        << "";
        // One empty line gives the same empty text as no text line at all in the row above.
        QTest::newRow("one empty text line") << top + "\r\n"
                                             << "T"
                                             << "D"
                                             << "";
        QTest::newRow("last text line without its line end") << top + "Milk\r\nBread"
                                                             << "T"
                                                             << "D"
                                                             << "Milk\nBread";
        // Whatever line ends the file uses, the text comes back with LF between its lines.
        QTest::newRow("lone LF line ends")
            << QByteArray(
                   "[LUMVIK NOTE]\n[HEADER] T\n[DATESPECIFIC] D\n[FONTDATA] \"Arial\" \"9\" \"False\" \"False\"\n"
                   "Milk\nBread\n")
            << "T"
            << "D"
            << "Milk\nBread";
        QTest::newRow("lone CR line ends")
            << QByteArray(
                   "[LUMVIK NOTE]\r[HEADER] T\r[DATESPECIFIC] D\r[FONTDATA] \"Arial\" \"9\" \"False\" \"False\"\r"
                   "Milk\rBread\r")
            << "T"
            << "D"
            << "Milk\nBread";
        QTest::newRow("only the marker line") << QByteArray("[LUMVIK NOTE]\r\n") << ""
                                              << ""
                                              << "";
        // The second [HEADER] is already text, and so is all that follows, even a well-formed date
        // line. The note then has no date, and the date scan must not take it for day D.
        QTest::newRow("a repeated kind ends the block")
            << QByteArray("[LUMVIK NOTE]\r\n[HEADER] A\r\n[HEADER] B\r\n[DATESPECIFIC] D\r\n") << "A"
            << ""
            << "[HEADER] B\n[DATESPECIFIC] D";
        // A marker counts at the start of its line, with nothing but spaces before it; in mid-line
        // it is ordinary text.
        QTest::newRow("the first text line ends the block")
            << QByteArray("[LUMVIK NOTE]\r\nMeeting [HEADER] notes\r\n[DATESPECIFIC] D\r\n") << ""
            << ""
            << "Meeting [HEADER] notes\n[DATESPECIFIC] D";
        QTest::newRow("marker lines whose trailing space was stripped")
            << QByteArray("[LUMVIK NOTE]\r\n[HEADER]\r\n[DATESPECIFIC]\r\nx\r\n") << ""
            << ""
            << "x";
        QTest::newRow("marker line with leading spaces") << QByteArray("[LUMVIK NOTE]\r\n  [HEADER] Shop\r\n") << "Shop"
                                                         << ""
                                                         << "";
        QTest::newRow("marker words in another letter case are text")
            << QByteArray("[LUMVIK NOTE]\r\n[HEADER] T\r\n[header] x\r\n") << "T"
            << ""
            << "[header] x";
        // Where the date scan once looked only at the third line, or only at its first 4096 bytes.
        QTest::newRow("the date line before the header")
            << QByteArray("[LUMVIK NOTE]\r\n[DATESPECIFIC] D\r\n[HEADER] T\r\nx\r\n") << "T"
            << "D"
            << "x";
        // The marker lines may come in another order: the font line does not close the block.
        QTest::newRow("the date line after the font line")
            << "[LUMVIK NOTE]\r\n[HEADER] T\r\n" + kFontLine + "[DATESPECIFIC] D\r\nx\r\n"
            << "T"
            << "D"
            << "x";
        QTest::newRow("a date line with leading spaces")
            << QByteArray("[LUMVIK NOTE]\r\n[HEADER] T\r\n   [DATESPECIFIC] D\r\n") << "T"
            << "D"
            << "";
        QTest::newRow("a date line after a text line is text")
            << QByteArray("[LUMVIK NOTE]\r\nMilk\r\n[DATESPECIFIC] D\r\n") << ""
            << ""
            << "Milk\n[DATESPECIFIC] D";
        QTest::newRow("a date line holding more than the marker is text")
            << QByteArray("[LUMVIK NOTE]\r\n[HEADER] T\r\nsee [DATESPECIFIC] D\r\n") << "T"
            << ""
            << "see [DATESPECIFIC] D";
        // The first line is 13 + 5000 bytes long, so a first read of 4096 bytes holds no line end
        // at all.
        QTest::newRow("a first line longer than the first read")
            << "[LUMVIK NOTE]" + QByteArray(5000, ' ') + "\r\n[HEADER] T\r\n[DATESPECIFIC] D\r\n"
            << "T"
            << "D"
            << "";
        // The date line begins at byte 20026: 15 for the first line, 9 for the marker and its
        // space, 20000 for the title and 2 for its line end.
        QTest::newRow("a title of 20000 characters")
            << "[LUMVIK NOTE]\r\n[HEADER] " + QByteArray(20000, 't') + "\r\n[DATESPECIFIC] D\r\n"
            << QString(20000, 't') << "D"
            << "";
        // The text has no line end, so a scan that looks for the end of that line runs to the end
        // of the file. The date before it must still be found.
        QTest::newRow("a first text line of 100 KB after the date")
            << "[LUMVIK NOTE]\r\n[HEADER] T\r\n[DATESPECIFIC] D\r\n" + QByteArray(100000, 'x') << "T"
            << "D" << QString(100000, 'x');
    }
    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, text);
        const ReadNote read = zParseNote(bytes);
        QCOMPARE(read.title, title);
        QCOMPARE(read.date, date);
        QCOMPARE(read.text, text);

        // The date scan takes the file for the day of the date marker the reader finds in it,
        // and for no other day.
        QVERIFY(TestEnv::writeFile(env->path("n.sav"), bytes));
        const std::vector<collection::ScannedFile> files =
            collection::zScanNoteFolder(env->programFolder(), collection::kDateScanLines);
        // Guards files[0] below: a failed comparison ends the test here.
        QCOMPARE(files.size(), size_t(1));
        // Compares two truths, so it fails both ways: when a note dated D is missed, and when a
        // note whose date the reader leaves empty is taken for that day.
        QCOMPARE(collection::zMatchDate(files[0], QStringLiteral("D")) == collection::DateMatch::Dated, date == "D");
    }
};

// Supplies main(), which runs the private slots as tests. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFolderScan)
#include "tst_folderscan.moc"
