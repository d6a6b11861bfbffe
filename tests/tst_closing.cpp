// SPDX-License-Identifier: GPL-3.0-or-later
// Closing notes: the question, Cancel, saving as you type, the trash.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "collection/AllNotes.h"
#include "common/modCommon.h"
#include "note/NoteTag.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"
#include "platform/Trash.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <QtTest>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;

namespace {
const QByteArray kKept = notebytes::zNoteFile({.title = "Kept", .text = {"old text"}});

QStringList copies() { return QDir(note::zRecoveryFolder()).entryList({"*.copy"}, QDir::Files); }

// The names of the open notes, in the order they were loaded.
QStringList openNotes()
{
    QStringList names;
    for (frmNote *n : notes())
        names << n->zTagWord(TagWord::Name);
    return names;
}

// Every way a note is closed, each note's state before, and every answer to its question.
enum class How { CloseBox, FileExit, CloseAll, ToolExit };
enum class State { SavedUnchanged, SavedChanged, NeverSavedText, NeverSavedEmpty };
enum class Answer { Yes, No, Cancel, Escape };
const char *const kHowNames[] = {"close box", "File > Exit", "Close All Notes", "toolbar Exit"};
const char *const kStateNames[] = {"saved unchanged", "saved changed", "never saved with text", "never saved empty"};
const char *const kAnswerNames[] = {"Yes", "No", "Cancel", "Escape"};
} // namespace

// A home folder of the test's own beside the program folder, so both are on one disk, and a data
// folder below it that is not made; the desktop's trash in the services, as the program has it.
// Both are put back at the end.
class TrashHome {
public:
    explicit TrashHome(const QString &strData)
        : m_oldHome(qgetenv("HOME")), m_oldData(qgetenv("XDG_DATA_HOME")), m_data(m_home.path() + '/' + strData)
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data));
        platform::services().trash = platform::zMoveToTrash;
    }
    ~TrashHome()
    {
        qputenv("HOME", m_oldHome);
        if (m_oldData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldData);
        platform::services().trash = nullptr;
    }
    TrashHome(const TrashHome &) = delete;
    TrashHome &operator=(const TrashHome &) = delete;
    QString path() const { return m_home.path(); }
    QString data() const { return m_data; }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldData;
    QString m_data;
};

class TestClosing : public ToolFixture {
    Q_OBJECT

private:
    // Extras, Delete Saved Note, the file picked and Yes: the boxes shown, as "title|text", that
    // are not the question and "File Deleted"; empty when those two came, and only they.
    QString zDeleteByMenu(const QString &strFile)
    {
        env->dialogs.answerFile(strFile);
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        tool->mnuPopDel->trigger();
        QStringList seen;
        for (const auto &box : env->boxes.shown())
            seen << box.title + '|' + box.text;
        const QStringList expected{"Delete?|Are you sure you want to delete " + strFile + ".",
                                   "File Deleted|" + strFile + " deleted."};
        return seen == expected ? QString() : seen.join('\n');
    }

private slots:
    // Three notes: Note1 saved and unchanged (the walks reach it last), Note2 in the state of
    // the row, Note3 new and empty (the walks close it first). Note2 is closed one way and its
    // question answered; what stays open, what is on disk and which recovery copies are left
    // follow from the rule below.
    void closeTable_data()
    {
        QTest::addColumn<How>("how");
        QTest::addColumn<State>("state");
        QTest::addColumn<Answer>("answer");
        for (int h = 0; h < 4; ++h)
            for (int s = 0; s < 4; ++s)
                for (int a = 0; a < 4; ++a)
                    QTest::addRow("%s, %s, %s", kHowNames[h], kStateNames[s], kAnswerNames[a])
                        << How(h) << State(s) << Answer(a);
    }
    void closeTable()
    {
        QFETCH(How, how);
        QFETCH(State, state);
        QFETCH(Answer, answer);
        const bool asks = state == State::SavedChanged || state == State::NeverSavedText;
        const bool hasFile = state == State::SavedUnchanged || state == State::SavedChanged;
        const bool stays = asks && (answer == Answer::Cancel || answer == Answer::Escape);
        const bool saves = asks && answer == Answer::Yes;
        const bool walk = how == How::CloseAll || how == How::ToolExit;

        const QString a = env->path("a.sav");
        const QString b = env->path("b.sav");
        const QString chosen = env->path("new.sav");
        QVERIFY(TestEnv::writeFile(a, kKept));
        QVERIFY(TestEnv::writeFile(b, kKept));
        tool->zDoOpen(a);
        frmNote *subject = nullptr;
        if (hasFile) {
            tool->zDoOpen(b);
            subject = notes().back();
        } else {
            subject = newNote();
        }
        newNote();
        if (state == State::SavedChanged || state == State::NeverSavedText) {
            QTest::keyClicks(subject->TName, "Eggs");
            subject->zKeepRecoveryCopy();
            QCOMPARE(copies().size(), 1);
        }
        const QString typed = subject->Text();
        const QString copy = subject->zRecoveryFile();

        if (asks) {
            if (answer == Answer::Escape)
                env->boxes.answerEscape();
            else
                env->boxes.answer(answer == Answer::Yes  ? MsgAnswer::Yes
                                  : answer == Answer::No ? MsgAnswer::No
                                                         : MsgAnswer::Cancel);
        }
        if (saves && !hasFile)
            env->dialogs.answerFile(chosen);

        switch (how) {
        case How::CloseBox: {
            // As the window manager asks a window to close.
            QCloseEvent close;
            QCoreApplication::sendEvent(subject->windowHandle(), &close);
            break;
        }
        case How::FileExit: subject->mnuFileExit->trigger(); break;
        case How::CloseAll: tool->mnuPopClose->trigger(); break;
        case How::ToolExit: tool->PicExit->click(); break;
        }

        // The question, once, over the note it asks about; none where nothing can be lost.
        const auto &boxes = env->boxes.shown();
        QCOMPARE(boxes.size(), size_t(asks ? 1 : 0));
        if (asks) {
            QCOMPARE(boxes[0].text, QStringLiteral("Note 2 is not saved, save before exit?"));
            QCOMPARE(boxes[0].title, QStringLiteral("Save?"));
            QCOMPARE(boxes[0].buttons, MsgButtons::YesNoCancel);
            QCOMPARE(boxes[0].owner, subject);
        }

        // A walk closes Note3 before it reaches Note2, and stops there on Cancel: Note1 stays.
        QStringList open;
        if (!walk || stays)
            open << "Note1";
        if (stays)
            open << "Note2";
        if (!walk)
            open << "Note3";
        QCOMPARE(openNotes(), open);
        if (stays)
            QCOMPARE(subject->Text(), typed);
        const bool toolStays = how != How::ToolExit || stays;
        QCOMPARE(bool(tool) && tool->isVisible(), toolStays);
        // The toolbar window's place is stored only when the program ends.
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Top").isEmpty(), toolStays);

        QCOMPARE(TestEnv::readFile(a), kKept);
        const QByteArray written = notebytes::zNoteFile({.title = hasFile ? "Kept" : "", .text = {typed.toUtf8()}});
        QCOMPARE(TestEnv::readFile(b), hasFile && saves ? written : kKept);
        QCOMPARE(TestEnv::readFile(chosen), !hasFile && saves ? written : QByteArray());
        QCOMPARE(env->dialogs.shown().size(), size_t(!hasFile && saves ? 1 : 0));

        // The copy goes with a close, whatever the answer, and stays with the note kept open.
        QCOMPARE(copies().size(), stays ? 1 : 0);
        if (stays)
            QVERIFY(QFile::exists(copy));
    }

    // A note never saved asks when its text, title or date marker holds anything at all.
    void neverSavedNoteAsksUnlessEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("asks");
        QTest::newRow("empty in all three") << ""
                                            << ""
                                            << "" << false;
        QTest::newRow("a space of text") << " "
                                         << ""
                                         << "" << true;
        QTest::newRow("a title only") << ""
                                      << "Shop"
                                      << "" << true;
        QTest::newRow("a date marker only") << ""
                                            << ""
                                            << "03/18/96" << true;
    }
    void neverSavedNoteAsksUnlessEmpty()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(bool, asks);
        frmNote *note = newNote();
        note->setText(text);
        note->zSetTagWords({{TagWord::Title, title}, {TagWord::DateMarker, date}});
        if (asks)
            env->boxes.answer(MsgAnswer::No);
        QVERIFY(note->close());
        QCOMPARE(env->boxes.shown().size(), size_t(asks ? 1 : 0));
        QVERIFY(notes().empty());
    }

    // Yes, then Cancel in the save dialog: nothing was saved, so nothing is lost. The note stays
    // with its text and its copy, and Exit ends there, before the toolbar window's place is stored.
    void cancelledSaveDialogKeepsTheNoteAndTheProgram()
    {
        frmNote *kept = newNote();
        QTest::keyClicks(kept->TName, "Milk");
        kept->zKeepRecoveryCopy();
        newNote();
        env->boxes.answer(MsgAnswer::Yes);
        env->dialogs.answerCancel();
        QVERIFY(!tool->close());
        QCOMPARE(env->dialogs.shown().at(0).filename, QStringLiteral("Note1"));
        QCOMPARE(openNotes(), QStringList{"Note1"});
        QCOMPARE(kept->Text(), QStringLiteral("Milk"));
        QCOMPARE(kept->windowTitle(), QStringLiteral("1"));
        QCOMPARE(copies().size(), 1);
        QVERIFY(tool->isVisible());
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Top"), QString());
    }

    // Saving as one types, on the test's clock: 2 s after the last change, not the first.
    void savedTwoSecondsAfterTypingStops()
    {
        wAutoSave = 1;
        const QString b = env->path("b.sav");
        QVERIFY(TestEnv::writeFile(b, kKept));
        tool->zDoOpen(b);
        frmNote *note = notes().back();
        const QDateTime start = env->clock.time;
        QTest::keyClicks(note->TName, "E");
        QVERIFY(note->TAutoSave->isActive());
        env->clock.time = start.addMSecs(1500);
        QTest::keyClicks(note->TName, "g");
        // The time the first change's save was due: typing went on.
        env->clock.time = start.addMSecs(2000);
        note->zAutoSaveDue();
        QCOMPARE(TestEnv::readFile(b), kKept);
        QCOMPARE(note->windowTitle(), QStringLiteral("1 Kept - b.sav"));
        QVERIFY(note->TAutoSave->isActive());
        QCOMPARE(note->TAutoSave->interval(), 1500);
        env->clock.time = start.addMSecs(3500);
        note->zAutoSaveDue();
        QCOMPARE(note->windowTitle(), QStringLiteral("1 Kept - b.sav - Saved"));
        QCOMPARE(TestEnv::readFile(b), notebytes::zNoteFile({.title = "Kept", .text = {"Egold text"}}));
        QVERIFY(!note->TAutoSave->isActive());
        QVERIFY(copies().isEmpty());
    }

    // Where Save would ask, the save as one types neither asks nor writes: the note stays
    // unsaved, the log says why (once), and the next Save asks as it always did.
    void fileChangedOnDiskIsNotOverwritten()
    {
        wAutoSave = 1;
        const QString b = env->path("b.sav");
        QVERIFY(TestEnv::writeFile(b, kKept));
        tool->zDoOpen(b);
        frmNote *note = notes().back();
        QTest::keyClicks(note->TName, "E");
        const QByteArray theirs = notebytes::zNoteFile({.title = "Theirs", .text = {"written elsewhere"}});
        QVERIFY(TestEnv::writeFile(b, theirs));
        for (int pause = 1; pause <= 2; ++pause) {
            env->clock.time = env->clock.time.addSecs(2);
            note->zAutoSaveDue();
            QCOMPARE(TestEnv::readFile(b), theirs);
            QCOMPARE(note->windowTitle(), QStringLiteral("1 Kept - b.sav"));
            QTest::keyClicks(note->TName, "x");
        }
        QCOMPARE(TestEnv::logged(), QStringList{"Note 1 was not saved as typed: " + b +
                                                " has been changed by another program since this note was opened or"
                                                " last saved."});
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Changed on disk"));
        QCOMPARE(TestEnv::readFile(b), theirs);
    }

    // Saving as one types, Exit asks only where a save as typed cannot do: a note without a
    // file, and a note whose file was changed on disk. The others are saved and go.
    void exitSavesNotesWithAFile()
    {
        wAutoSave = 1;
        const QString a = env->path("a.sav");
        const QString c = env->path("c.sav");
        QVERIFY(TestEnv::writeFile(a, kKept));
        QVERIFY(TestEnv::writeFile(c, kKept));
        tool->zDoOpen(a);
        QTest::keyClicks(noteAt(0)->TName, "New ");
        QTest::keyClicks(newNote()->TName, "Milk");
        tool->zDoOpen(c);
        QTest::keyClicks(noteAt(2)->TName, "Mine ");
        const QByteArray theirs = notebytes::zNoteFile({.title = "Theirs"});
        QVERIFY(TestEnv::writeFile(c, theirs));
        env->boxes.answer(MsgAnswer::No);
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(tool->close());
        QStringList asked;
        for (const auto &box : env->boxes.shown())
            asked << box.text;
        QCOMPARE(asked,
                 (QStringList{"Note 3 is not saved, save before exit?", "Note 2 is not saved, save before exit?"}));
        QCOMPARE(TestEnv::readFile(a), notebytes::zNoteFile({.title = "Kept", .text = {"New old text"}}));
        QCOMPARE(TestEnv::readFile(c), theirs);
        QVERIFY(notes().empty());
    }

    // At the end of the desktop session: every note with a file and changes is saved when the
    // option is on, nothing when it is off; a note without a file is left to its recovery copy.
    void sessionEndSavesAsTyped_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("save as I type on") << 1;
        QTest::newRow("off: nothing is saved") << 0;
    }
    void sessionEndSavesAsTyped()
    {
        QFETCH(int, option);
        wAutoSave = qint16(option);
        const QString a = env->path("a.sav");
        QVERIFY(TestEnv::writeFile(a, kKept));
        tool->zDoOpen(a);
        frmNote *withFile = noteAt(0);
        QTest::keyClicks(withFile->TName, "New ");
        frmNote *without = newNote();
        QTest::keyClicks(without->TName, "Milk");
        QCOMPARE(withFile->TAutoSave->isActive(), option == 1);
        QVERIFY(!without->TAutoSave->isActive());
        collection::zSaveAllAsTyped();
        QCOMPARE(TestEnv::readFile(a),
                 option == 1 ? notebytes::zNoteFile({.title = "Kept", .text = {"New old text"}}) : kKept);
        QCOMPARE(withFile->windowTitle(),
                 option == 1 ? QStringLiteral("1 Kept - a.sav - Saved") : QStringLiteral("1 Kept - a.sav"));
        QCOMPARE(without->windowTitle(), QStringLiteral("2"));
        QCOMPARE(openNotes(), (QStringList{"Note1", "Note2"}));
    }

    // Delete Saved Note with the desktop's trash: the file goes to the user's trash under a
    // data folder that does not exist yet, as on a first login, and can be brought back from
    // there. The question and "File Deleted" are as they were; the log says where it went.
    void deleteMovesToTheTrash()
    {
        const TrashHome home(QStringLiteral("data/share"));
        const QString file = env->path("Note1.sav");
        QVERIFY(TestEnv::writeFile(file, kKept));
        QCOMPARE(zDeleteByMenu(file), QString());
        QVERIFY(!QFileInfo::exists(file));
        const QDir trash(home.data() + "/Trash");
        const QStringList inTrash = QDir(trash.filePath("files")).entryList(QDir::Files);
        QCOMPARE(inTrash.size(), 1);
        const QString trashed = trash.filePath("files/" + inTrash.at(0));
        QCOMPARE(TestEnv::readFile(trashed), kKept);
        // What a file manager reads to bring it back to its place.
        const QByteArray info = TestEnv::readFile(trash.filePath("info/" + inTrash.at(0) + ".trashinfo"));
        QVERIFY2(info.contains("\nPath=" + QUrl::toPercentEncoding(file, "/") + "\n"), info.constData());
        QCOMPARE(TestEnv::logged(), QStringList{"The file '" + file + "' was moved to the trash: " + trashed});
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("files/" + inTrash.at(0))));
    }

    // Where no trash can be made for the file's disk (here a plain file stands where the data
    // folder would be, which stops root too), it is deleted as it always was, and nothing of a
    // trash is left in the working folder, where Qt 6.4 would have made one.
    void deleteWithoutATrashDeletes()
    {
        const TrashHome home(QStringLiteral("blocker/share"));
        QVERIFY(TestEnv::writeFile(home.path() + "/blocker", "x"));
        const QString file = env->path("Note1.sav");
        QVERIFY(TestEnv::writeFile(file, kKept));
        QCOMPARE(zDeleteByMenu(file), QString());
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(TestEnv::logged(), QStringList{"The file '" + file + "' was deleted: there is no trash for it."});
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("files")));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("info")));
    }

    // The date scan reads the marker line and two more: a file of exactly those three lines and
    // no date line is passed over in silence; one that ends before them is logged.
    void dateScanPassesOverThreeLinesWithoutADate()
    {
        using notebytes::kMarkerLine;
        const QByteArray font = "[FONTDATA] " + notebytes::zFontWords("MS Sans Serif", "8") + "\r\n";
        QVERIFY(TestEnv::writeFile(env->path("three.sav"), kMarkerLine + "[HEADER] Three\r\n" + font));
        QVERIFY(TestEnv::writeFile(env->path("three text.sav"), kMarkerLine + "[HEADER] Three\r\ntext\r\n"));
        QVERIFY(TestEnv::writeFile(env->path("two.sav"), kMarkerLine + "[HEADER] Two\r\n"));
        tool->zOpenDateNotes("03/18/96", 0);
        QVERIFY(notes().empty());
        QCOMPARE(TestEnv::logged(), QStringList{"The note file '" + env->path("two.sav") +
                                                "' ends before its date line; the date scan passed it over."});
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
