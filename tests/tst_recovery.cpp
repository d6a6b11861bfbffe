// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

using namespace modCommon;
using note::RecoveryRecord;
using platform::MsgAnswer;

Q_DECLARE_METATYPE(RecoveryRecord)

namespace {
const QByteArray kShopping = notebytes::zNoteFile({.title = "Shopping",
                                                   .date = "03/18/96",
                                                   .font = notebytes::zFontWords("Serif", "12", true),
                                                   .text = {"Milk", "Bread"}});

QStringList copies() { return QDir(note::zRecoveryFolder()).entryList({"*.copy"}, QDir::Files); }

// Nothing of the recovery under XDG_STATE_HOME, not even an empty folder.
bool noTrace()
{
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

private:
    // The program as after a crash: every window gone without closing, then a new start.
    void restart()
    {
        TestEnv::unloadAllWindows();
        tool = new frmTool;
        tool->show();
    }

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
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
