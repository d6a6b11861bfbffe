// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies of unsaved notes: written while typing, brought back after a crash, gone on save.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "SystemFiles.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"

#include <QDir>
#include <QFile>
#include <QSessionManager>
#include <QTimer>
#include <QtTest>

using namespace modCommon;
using note::RecoveryRecord;
using platform::MsgAnswer;

// Tests the copies that notes keep of unsaved text, from the bytes of a single copy up to a
// program start that brings notes back. The first tests pass records through zWriteRecovery and
// zReadRecovery alone; the later ones work on real notes and call zKeepRecoveryCopy around saving,
// closing and restarting. Their outcome is read from the recovery folder through copies() and
// noTrace(). A restart that finds copies shows a message box, so its answer has to be queued
// before restart() runs. The metatype lets a RecoveryRecord travel in a data table.
Q_DECLARE_METATYPE(RecoveryRecord)

namespace {
const QByteArray kShopping = notebytes::zNoteFile({.title = "Shopping",
                                                   .date = "03/18/96",
                                                   .font = notebytes::zFontWords("Serif", "12", true),
                                                   .text = {"Milk", "Bread"}});

// A line without a space: letters a to z over and over.
QString letters(int length)
{
    QString line(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        line[i] = QChar(u'a' + i % 26);
    return line;
}

QStringList copies() { return QDir(note::zRecoveryFolder()).entryList({"*.copy"}, QDir::Files); }

// Nothing of the recovery under XDG_STATE_HOME, not even an empty folder.
bool noTrace()
{
    // An absent directory also counts as empty for QDir, so exists() is needed to keep a wrong
    // path from passing.
    const QDir state(qEnvironmentVariable("XDG_STATE_HOME"));
    return state.exists() && state.isEmpty();
}

RecoveryRecord fullRecord()
{
    RecoveryRecord r;
    r.filePath = "/home/ann/shop list.sav";
    r.title = "Weekend \u00e9t\u00e9";
    r.date = "03/18/96";
    r.fontName = "DejaVu Sans";
    r.fontSize = 10.5f;
    r.fontBold = true;
    r.fontItalic = true;
    r.encoding = note::Encoding::Utf8;
    r.stamp = {1234, 1700000000123, {}};
    // Field heads and line ends inside a value are only bytes of it.
    r.text = "Milk\n\ntext 4\nbold 1\n10\u00a0EUR \u20ac\n";
    return r;
}
}

class TestRecovery : public ToolFixture {
    Q_OBJECT

private slots:
    void copyReadsBack_data()
    {
        QTest::addColumn<RecoveryRecord>("record");
        QTest::newRow("never saved, defaults") << RecoveryRecord{};
        QTest::newRow("every field") << fullRecord();
        RecoveryRecord negative = fullRecord();
        negative.stamp.modified = -5; // a file dated before 1970
        negative.text.clear();
        QTest::newRow("old file, empty text") << negative;
    }
    void copyReadsBack()
    {
        QFETCH(RecoveryRecord, record);
        const std::optional<RecoveryRecord> back = note::zReadRecovery(note::zWriteRecovery(record));
        QVERIFY(back);
        QVERIFY(*back == record);
    }

    void unreadableCopies_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = note::zWriteRecovery(fullRecord());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a note file") << kShopping;
        QTest::newRow("cut short") << good.chopped(1);
        QTest::newRow("more after the end") << good + "x";
        const qsizetype text = good.lastIndexOf("\ntext ") + 1;
        QTest::newRow("length past the end") << good.left(text) + "text 99" + good.mid(good.indexOf('\n', text));
        QTest::newRow("length not a number") << good.left(text) + "text 3x" + good.mid(good.indexOf('\n', text));
        QTest::newRow("size zero") << QByteArray(good).replace("size 4\n10.5", "size 4\n0000");
        QTest::newRow("size not finite") << QByteArray(good).replace("size 4\n10.5", "size 4\n-inf");
        QTest::newRow("flag not 0 or 1") << QByteArray(good).replace("bold 1\n1", "bold 1\n2");
        QTest::newRow("unknown encoding") << QByteArray(good).replace("encoding 5\nUTF-8", "encoding 5\nUTF-7");
        QTest::newRow("stamp of one number") << QByteArray(good).replace("stamp 18\n1234 ", "stamp 18\n12341");
        QTest::newRow("invalid UTF-8") << QByteArray(good).replace("Weekend", "Week\xff\xfend");
    }
    void unreadableCopies()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!note::zReadRecovery(bytes));
    }

    void copyFollowsTypingAndSaveRemovesIt()
    {
        frmNote *note = newNote();
        QTest::keyClicks(note->TName, "Milk");
        QVERIFY(note->TRecovery->isActive());
        QTRY_COMPARE(copies().size(), 1);
        std::optional<RecoveryRecord> read = note::zReadRecovery(TestEnv::readFile(note->zRecoveryFile()));
        QVERIFY(read);
        QCOMPARE(read->text, QStringLiteral("Milk"));
        QCOMPARE(read->filePath, QString());

        QTest::keyClicks(note->TName, "!");
        note->zKeepRecoveryCopy();    // as the timer would, a second later
        QCOMPARE(copies().size(), 1); // the same copy, written anew
        QCOMPARE(note::zReadRecovery(TestEnv::readFile(note->zRecoveryFile()))->text, QStringLiteral("Milk!"));

        env->dialogs.answerFile(env->path("milk.sav"));
        QVERIFY(note->mnuFileSave_Click());
        QVERIFY(noTrace());
        QVERIFY(!note->TRecovery->isActive());
    }

    // At logout the session asks for the program's data: every changed note's copy is written
    // then, not when typing stops, and nothing is asked (a box would fail the test).
    void logoutWritesEveryCopyAtOnce()
    {
        auto *session = qApp->findChild<QSessionManager *>();
        QVERIFY(session);
        frmNote *behind = newNote();
        QTest::keyClicks(behind->TName, "Milk");
        behind->zKeepRecoveryCopy();
        QTest::keyClicks(behind->TName, "!");
        frmNote *fresh = newNote();
        QTest::keyClicks(fresh->TName, "Eggs");
        newNote(); // nothing typed: no copy
        QCOMPARE(copies().size(), 1);
        emit qApp->commitDataRequest(*session);
        QCOMPARE(copies().size(), 2);
        QCOMPARE(note::zReadRecovery(TestEnv::readFile(behind->zRecoveryFile()))->text, QStringLiteral("Milk!"));
        QCOMPARE(note::zReadRecovery(TestEnv::readFile(fresh->zRecoveryFile()))->text, QStringLiteral("Eggs"));
        QVERIFY(!behind->TRecovery->isActive());
        QVERIFY(!fresh->TRecovery->isActive());
    }

    // With saving as you type, logout also writes every changed note that has a file, and asks nothing.
    void logoutSavesWhatIsTyped_data()
    {
        QTest::addColumn<int>("autoSave");
        QTest::newRow("saving as you type") << 1;
        QTest::newRow("off: only the copy") << 0;
    }
    void logoutSavesWhatIsTyped()
    {
        QFETCH(int, autoSave);
        wAutoSave = qint16(autoSave);
        QVERIFY(TestEnv::writeFile(env->path("shop.sav"), kShopping));
        tool->zDoOpen(env->path("shop.sav"));
        frmNote *note = noteAt(0);
        QTest::keyClick(note->TName, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(note->TName, "Zucchini");
        emit qApp->commitDataRequest(*qApp->findChild<QSessionManager *>());
        QCOMPARE(TestEnv::readFile(env->path("shop.sav")).contains("Zucchini"), autoSave == 1);
        QCOMPARE(note->zTagWord(TagWord::SavedMark), autoSave == 1 ? QStringLiteral("Saved") : QString());
    }

    void noCopyWithoutUnsavedChanges()
    {
        QVERIFY(TestEnv::writeFile(env->path("shop.sav"), kShopping));
        tool->zDoOpen(env->path("shop.sav")); // its text is set: saved, nothing to keep
        noteAt(0)->zKeepRecoveryCopy();
        newNote()->zKeepRecoveryCopy(); // never saved and empty
        QVERIFY(noTrace());
    }

    void closingRemovesTheCopy_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::newRow("never saved: No to \"Save?\"") << false;
        QTest::newRow("saved, then changed: No to \"Save?\"") << true;
    }
    void closingRemovesTheCopy()
    {
        QFETCH(bool, hasFile);
        frmNote *note = newNote();
        if (hasFile) {
            QVERIFY(TestEnv::writeFile(env->path("shop.sav"), kShopping));
            tool->zDoOpen(env->path("shop.sav"));
            note = notes().back();
        }
        env->boxes.answer(MsgAnswer::No);
        QTest::keyClicks(note->TName, "x");
        note->zKeepRecoveryCopy();
        QCOMPARE(copies().size(), 1);
        // Exit closes every note: the question is asked, and the copy goes whatever the answer.
        tool->close();
        QVERIFY(noTrace());
    }

    void startBringsBackUnsavedNotes()
    {
        QVERIFY(TestEnv::writeFile(env->path("shop.sav"), kShopping));
        frmNote *fresh = newNote();
        QTest::keyClicks(fresh->TName, "Call Bob");
        fresh->setTag(R"("Note1" "Calls" "" "" "")");
        tool->zDoOpen(env->path("shop.sav"));
        frmNote *saved = notes().back();
        QTest::keyClicks(saved->TName, "Eggs");
        fresh->zKeepRecoveryCopy();
        saved->zKeepRecoveryCopy();
        // Oldest first: the copies come back in the order they were made.
        QFile older(fresh->zRecoveryFile());
        QVERIFY(older.open(QIODevice::ReadWrite));
        QVERIFY(older.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
        older.close();
        const QString broken = note::zRecoveryFolder() + "/broken.copy";
        QVERIFY(TestEnv::writeFile(broken, "[LUMVIK RECOVERY] 1\ngarbage"));

        env->boxes.answer(MsgAnswer::Ok);
        restart();
        QCOMPARE(notes().size(), size_t(2));
        QCOMPARE(noteAt(0)->Text(), QStringLiteral("Call Bob"));
        QCOMPARE(noteAt(0)->Tag(), QStringLiteral(R"("Note1" "Calls" "" "" "")"));
        QCOMPARE(noteAt(0)->windowTitle(), QStringLiteral("1 Calls"));
        QCOMPARE(noteAt(1)->Text(), QStringLiteral("EggsMilk\nBread"));
        QCOMPARE(noteAt(1)->Tag(),
                 QStringLiteral(R"("Note2" "Shopping" "%1" "" "03/18/96")").arg(env->path("shop.sav")));
        QCOMPARE(noteAt(1)->windowTitle(), QStringLiteral("2 Shopping - shop.sav"));
        QCOMPARE(noteAt(1)->FontName(), QStringLiteral("Serif"));
        QCOMPARE(noteAt(1)->FontSize(), 12.0f);
        QVERIFY(noteAt(1)->FontBold());
        const auto box = env->boxes.shown().at(0);
        const QString brought = "2 notes that were not saved when the program last ended have been brought back.";
        // The copy that could not be read stays for a person to look at, and is named.
        const QString lost = "1 note could not be brought back: " + QDir::toNativeSeparators(broken) +
                             " is cut short or damaged. The copy is kept where it is.";
        QCOMPARE(box.text, brought + "\r\n\r\n" + lost);
        QCOMPARE(box.buttons, platform::MsgButtons::OkOnly);
        QCOMPARE(TestEnv::logged(), (QStringList{brought, lost}));
        QCOMPARE(TestEnv::readFile(env->path("shop.sav")), kShopping); // the note file is not touched
        QVERIFY(QFile::exists(broken));

        // A second crash loses nothing: the notes brought back keep their copies.
        env->boxes.answer(MsgAnswer::Ok);
        restart();
        QCOMPARE(notes().size(), size_t(2));
        QCOMPARE(env->boxes.shown().at(1).text, box.text);
    }

    void oneNoteBroughtBack()
    {
        frmNote *note = newNote();
        QTest::keyClicks(note->TName, "x");
        note->zKeepRecoveryCopy();
        env->boxes.answer(MsgAnswer::Ok);
        restart();
        QCOMPARE(env->boxes.shown().at(0).text,
                 QStringLiteral("1 note that was not saved when the program last ended has been brought back."));
        // A note without a title or a file has just its number in the window title.
        QCOMPARE(noteAt(0)->windowTitle(), QStringLiteral("1"));
    }

    void normalRunLeavesNoTrace()
    {
        restart(); // no copies: no note, no box
        QVERIFY(notes().empty());
        frmNote *note = newNote();
        QTest::keyClicks(note->TName, "x");
        note->zKeepRecoveryCopy();
        env->boxes.answer(MsgAnswer::No);
        tool->close();
        QVERIFY(noTrace());
    }

    // Someone who types a key every half second never pauses for the second the copy waits for;
    // it is written all the same, never more than 5 s behind, and a crash loses no more.
    void steadyTypingIsCopied()
    {
        frmNote *note = newNote();
        const QDateTime start = env->clock.time;
        const QString typed = letters(24); // 12 s
        for (int i = 0; i < typed.size(); ++i) {
            env->clock.time = start.addMSecs(500 * i);
            QTest::keyClicks(note->TName, typed.mid(i, 1));
            // What was typed 5 s ago or earlier is in the copy.
            const int due = i - 10 + 1;
            if (due <= 0)
                continue;
            QCOMPARE(copies().size(), 1);
            const auto copy = note::zReadRecovery(TestEnv::readFile(note->zRecoveryFile()));
            QVERIFY(copy);
            QVERIFY2(copy->text.size() >= due, qPrintable(QString("%1 s: the copy holds %2 of the %3 keys due")
                                                              .arg(i / 2.0)
                                                              .arg(copy->text.size())
                                                              .arg(due)));
            QVERIFY(typed.startsWith(copy->text));
        }
        const QString kept = note::zReadRecovery(TestEnv::readFile(note->zRecoveryFile()))->text;
        env->boxes.answer(MsgAnswer::Ok);
        restart();
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(noteAt(0)->Text(), kept);
        QVERIFY(kept.size() >= typed.size() - 10);
    }

    // The pause of a second is the rule, cut short where it would end past 5 s after the first
    // change the copy does not hold.
    void copyWaitsAtMostFiveSeconds()
    {
        frmNote *note = newNote();
        const QDateTime start = env->clock.time;
        QTest::keyClicks(note->TName, "a");
        QCOMPARE(note->TRecovery->interval(), 1000);
        env->clock.time = start.addMSecs(4500);
        QTest::keyClicks(note->TName, "b");
        QVERIFY(note->TRecovery->isActive());
        QCOMPARE(note->TRecovery->interval(), 500);
        QVERIFY(copies().isEmpty());
        // Once written, the next change waits from its own time.
        note->zKeepRecoveryCopy();
        env->clock.time = start.addMSecs(9000);
        QTest::keyClicks(note->TName, "c");
        QCOMPARE(note->TRecovery->interval(), 1000);
    }

    // A recovery copy cut short is named at start-up, kept as it is, and named again at the next.
    void damagedCopyIsNamedAndKept_data()
    {
        QTest::addColumn<int>("damaged");
        QTest::newRow("one copy") << 1;
        QTest::newRow("two copies") << 2;
    }
    void damagedCopyIsNamedAndKept()
    {
        QFETCH(int, damaged);
        QStringList paths;
        QList<QByteArray> bytes;
        for (int i = 0; i < damaged; ++i) {
            frmNote *note = newNote();
            QTest::keyClicks(note->TName, "Call Bob");
            note->zKeepRecoveryCopy();
            paths << note->zRecoveryFile();
            bytes << TestEnv::readFile(paths.last()).chopped(3);
            QVERIFY(TestEnv::writeFile(paths.last(), bytes.last()));
            // Named oldest first.
            QFile copy(paths.last());
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QVERIFY(copy.setFileTime(QDateTime(QDate(2020, 1, 1 + i), QTime(0, 0)), QFileDevice::FileModificationTime));
        }
        QStringList named;
        for (const QString &path : paths)
            named << QDir::toNativeSeparators(path) + " is cut short or damaged";
        const QString said =
            damaged == 1
                ? "1 note could not be brought back: " + named.at(0) + ". The copy is kept where it is."
                : "2 notes could not be brought back: " + named.join("; ") + ". The copies are kept where they are.";
        for (int start = 0; start < 2; ++start) {
            env->boxes.answer(MsgAnswer::Ok);
            restart();
            QCOMPARE(env->boxes.shown().size(), size_t(start + 1));
            QCOMPARE(env->boxes.shown().back().text, said);
            QCOMPARE(TestEnv::logged(), QStringList{said});
            QVERIFY(notes().empty());
            for (int i = 0; i < damaged; ++i)
                QCOMPARE(TestEnv::readFile(paths.at(i)), bytes.at(i));
        }
    }

    // A recovery folder that cannot be made is said at start-up in a box and in that start's
    // log, and not again at every pause in typing.
    void unwritableRecoveryFolderIsSaidOnce()
    {
        // Below a plain file nothing can be made, by root either.
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        qputenv("XDG_STATE_HOME", QFile::encodeName(env->path("plain") + "/state"));
        const QString said = "Copies of unsaved notes cannot be kept, so a crash would lose what was typed since "
                             "the last save.";
        const QString problem = QDir::toNativeSeparators(note::zRecoveryFolder()) + ": Not a directory";
        env->boxes.answer(MsgAnswer::Ok);
        restart();
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, said + "\r\n\r\n" + problem);
        QCOMPARE(TestEnv::logged(), QStringList{said + " " + problem});

        frmNote *note = newNote();
        for (const char *key : {"a", "b", "c"}) {
            QTest::keyClicks(note->TName, key);
            note->zKeepRecoveryCopy();
        }
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        const QStringList logged = TestEnv::logged();
        QCOMPARE(logged.size(), 2);
        QVERIFY2(logged.at(1).startsWith("Bad call in 'zKeepRecoveryCopy'. Error (75) : "), qPrintable(logged.at(1)));
    }

    // A note beyond the bound has no copy; the person is told once for that note, not at every pause.
    void tooLargeForACopyIsSaidOnce()
    {
        frmNote *note = newNote();
        note->setText(QString(int(note::kMaxNoteFileBytes), 'x'));
        env->boxes.answer(MsgAnswer::Ok);
        note->zKeepRecoveryCopy();
        QTest::keyClicks(note->TName, "y");
        note->zKeepRecoveryCopy();
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        const auto box = env->boxes.shown().at(0);
        QCOMPARE(box.title, QStringLiteral("No recovery copy"));
        QCOMPARE(box.text,
                 QStringLiteral("Note 1 is too large for a recovery copy: if the program ends before the note "
                                "is saved, its changes are lost.\r\n\r\nThe recovery copy would hold 17 "
                                "MB, and a copy may hold at most 16 MB."));
        QVERIFY(copies().isEmpty());
        QCOMPARE(TestEnv::logged(), QStringList{"Bad call in 'zKeepRecoveryCopy'. Error (6) : The recovery copy would "
                                                "hold 17 MB, and a copy may hold at most 16 MB."});
        // Another note beyond the bound is told again.
        frmNote *other = newNote();
        other->setText(QString(int(note::kMaxNoteFileBytes), 'z'));
        env->boxes.answer(MsgAnswer::Ok);
        other->zKeepRecoveryCopy();
        QCOMPARE(env->boxes.shown().size(), size_t(2));
    }

    // Recovery copies keep the same bound, and are read without blocking.
    void recoveryCopyBound()
    {
        note::RecoveryRecord record;
        record.fontName = "Sans";
        record.text = QString(int(note::kMaxNoteFileBytes), 'x');
        QCOMPARE(zFailureNumber([&] { note::zWriteRecovery(record); }), 6);
        record.text.chop(200);
        const QByteArray copy = note::zWriteRecovery(record);
        QVERIFY(copy.size() <= note::kMaxNoteFileBytes);
        QVERIFY(TestEnv::writeFile(env->path("fits.copy"), copy));
        QVERIFY(note::zReadRecoveryFile(env->path("fits.copy")));

        QFile big(env->path("over.copy"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(copy) == copy.size());
        QVERIFY(big.resize(note::kMaxNoteFileBytes + 1));
        big.close();
        QVERIFY(!note::zReadRecoveryFile(env->path("over.copy")));
        QVERIFY(plant("pipe", env->path("pipe.copy")));
        QVERIFY(!note::zReadRecoveryFile(env->path("pipe.copy")));
    }

    // What a recovery copy holds of the note's file comes back whole: a name that is no UTF-8,
    // the byte order mark, the content hash.
    void recoveryCopyKeepsTheFileAsItWas()
    {
        note::RecoveryRecord record;
        record.filePath = platform::zPathText("/notes/caf\xE9.sav");
        record.fontName = "Sans";
        record.encoding = note::Encoding::Utf8Bom;
        record.stamp = {12, 1700000000123, note::zContentHash("twelve bytes")};
        record.text = QString("one\u2029two\nthree");
        const QByteArray copy = note::zWriteRecovery(record);
        QVERIFY(copy.contains("/notes/caf\xE9.sav\n"));
        const std::optional<note::RecoveryRecord> back = note::zReadRecovery(copy);
        QVERIFY(back);
        QVERIFY(*back == record);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included after it;
// without that the program does not link.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
