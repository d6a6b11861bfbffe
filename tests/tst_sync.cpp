// SPDX-License-Identifier: GPL-3.0-or-later
// Notes whose files another program changes, as a sync engine does: open notes follow their
// files, the bar says what came, conflict copies are named, and no save writes over what it has
// not seen.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "collection/frmFind.h"
#include "note/ConflictCopy.h"
#include "note/FollowWatch.h"
#include "note/NoteBar.h"
#include "note/frmNote.h"
#include "platform/SaveFile.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

using platform::MsgAnswer;
using Say = note::NoteBar::Say;

namespace {

const QByteArray kMine = notebytes::zNoteFile({.title = "Shop", .text = {"Milk"}});
// Another machine's save: every part of the note other than before.
const QByteArray kTheirs = notebytes::zNoteFile({.title = "Lists",
                                                 .date = "01/02/27",
                                                 .font = notebytes::zFontWords("Serif", "12", true),
                                                 .text = {"Milk", "Bread"}});
const QByteArray kEggs = notebytes::zNoteFile({.title = "Shop", .text = {"Eggs Milk"}});

const QString kChanged = QStringLiteral("This note's file was changed on disk.");
const QString kGone = QStringLiteral("This note's file is no longer on disk.");
const QString kCopy = QStringLiteral("A conflicting copy of this note came from another machine: ");
const QString kSyncthingCopy = QStringLiteral("shop.sync-conflict-20270102-190527-HCST6U3.sav");

// What the note's bar says; empty while it is hidden.
QString barSays(const frmNote *note) { return note->BarNote->isHidden() ? QString() : note->BarNote->LBar->text(); }

// Puts bytes at the path as a sync engine does: written to a temporary file of its own beside
// it, then renamed over it.
bool zReplaceAsSyncEngine(const QString &path, const QByteArray &bytes)
{
    const QFileInfo file(path);
    const QString temp = file.dir().filePath(".syncthing." + file.fileName() + ".tmp");
    return TestEnv::writeFile(temp, bytes) && std::rename(QFile::encodeName(temp), QFile::encodeName(path)) == 0;
}

// The files of the save's own making left in the folder.
QStringList leftTemps(const QString &folder)
{
    return QDir(folder).entryList({"*.lumvik-tmp"}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestSync : public ToolFixture {
    Q_OBJECT

private:
    std::unique_ptr<QSignalSpy> looks;

    void zSetUp() override
    {
        startTool();
        looks = std::make_unique<QSignalSpy>(note::FollowWatch::zWatch(), &note::FollowWatch::looked);
    }

    // Waits for the open notes to have looked at their files since the last wait.
    bool looked()
    {
        const bool seen = looks->count() > 0 || looks->wait(10000);
        looks->clear();
        return seen;
    }

    // shop.sav opened, once it has looked at its file.
    frmNote *openShop(const QByteArray &bytes = kMine)
    {
        frmNote *note = open("shop.sav", bytes);
        if (!note || !looked())
            return nullptr;
        return note;
    }

    bool loggedLine(const QString &line) { return TestEnv::logged().contains(line); }

private slots:
    // What an open note shows, what its bar says and what stays on disk, for each way its file
    // changes under it, with and without changes of the note's own.
    void fileChangesUnderAnOpenNote_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("typed"); // "Eggs " typed into the note first
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QByteArray>("onDisk"); // empty: no file
        QTest::addColumn<bool>("readAgain");

        const QString mine = "1 Shop - shop.sav - Saved";
        const QString unsaved = "1 Shop - shop.sav";
        const QString theirs = "1 Lists - shop.sav - Saved";
        QTest::newRow("unchanged note, replaced: read again")
            << "replace" << false << "Milk\nBread" << theirs << "" << kTheirs << true;
        QTest::newRow("unchanged note, written in place: read again")
            << "in place" << false << "Milk\nBread" << theirs << "" << kTheirs << true;
        QTest::newRow("unchanged note, the same bytes again: nothing to do")
            << "same bytes" << false << "Milk" << mine << "" << kMine << false;
        QTest::newRow("changed note, replaced: its text kept, the bar says so")
            << "replace" << true << "Eggs Milk" << unsaved << kChanged << kTheirs << false;
        QTest::newRow("changed note, written in place: the same")
            << "in place" << true << "Eggs Milk" << unsaved << kChanged << kTheirs << false;
        QTest::newRow("changed note, the same bytes again: no bar")
            << "same bytes" << true << "Eggs Milk" << unsaved << "" << kMine << false;
        QTest::newRow("unchanged note, file removed: unsaved, the bar says so")
            << "remove" << false << "Milk" << unsaved << kGone << QByteArray() << false;
        QTest::newRow("changed note, file removed")
            << "remove" << true << "Eggs Milk" << unsaved << kGone << QByteArray() << false;
        QTest::newRow("unchanged note, file renamed away: as removed")
            << "rename" << false << "Milk" << unsaved << kGone << QByteArray() << false;
        QTest::newRow("changed note, its own save: no bar")
            << "own save" << true << "Eggs Milk" << mine << "" << kEggs << false;
        QTest::newRow("changed note, a change during its save: asked, theirs kept")
            << "during save" << true << "Eggs Milk" << unsaved << kChanged << kTheirs << false;
        QTest::newRow("changed note, a change during its save, overwriting allowed")
            << "during save, overwrite" << true << "Eggs Milk" << mine << "" << kEggs << false;
    }
    void fileChangesUnderAnOpenNote()
    {
        QFETCH(QString, change);
        QFETCH(bool, typed);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, bar);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, readAgain);

        frmNote *note = openShop();
        QVERIFY(note);
        QCOMPARE(note->Text(), QStringLiteral("Milk"));
        if (typed)
            QTest::keyClicks(note->TName, "Eggs ");
        const QString path = env->path("shop.sav");

        if (change == "replace") {
            QVERIFY(zReplaceAsSyncEngine(path, kTheirs));
        } else if (change == "in place") {
            QVERIFY(TestEnv::writeFile(path, kTheirs));
        } else if (change == "same bytes") {
            QVERIFY(zReplaceAsSyncEngine(path, kMine));
        } else if (change == "remove") {
            QCOMPARE(::unlink(QFile::encodeName(path)), 0);
        } else if (change == "rename") {
            QVERIFY(QFile::rename(path, env->path("other.sav")));
        } else if (change == "own save") {
            QVERIFY(note->mnuFileSave_Click());
        } else {
            // The other machine's save lands while this one writes its file.
            auto landed = std::make_shared<bool>(false);
            platform::services().diskWrite = [landed, path](int fd, const char *data, qint64 len) -> qint64 {
                char written[4096] = {};
                const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
                if (!*landed && ::readlink(link.constData(), written, sizeof written - 1) > 0 &&
                    QByteArray(written).contains("/.shop.sav.")) {
                    *landed = true;
                    if (!zReplaceAsSyncEngine(path, kTheirs))
                        return -1;
                }
                return ::write(fd, data, size_t(len));
            };
            const bool overwrite = change == "during save, overwrite";
            env->boxes.answer(overwrite ? MsgAnswer::Yes : MsgAnswer::No);
            QCOMPARE(note->mnuFileSave_Click(), overwrite);
            QVERIFY(*landed);
            QCOMPARE(env->boxes.shown().size(), size_t(1));
            QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Changed on disk"));
        }
        QVERIFY(looked());

        QCOMPARE(note->Text(), text);
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(barSays(note), bar);
        QCOMPARE(QFile::exists(path), !onDisk.isEmpty());
        if (!onDisk.isEmpty())
            QCOMPARE(TestEnv::readFile(path), onDisk);
        if (change == "rename")
            QCOMPARE(TestEnv::readFile(env->path("other.sav")), kMine);
        QVERIFY(leftTemps(env->programFolder()).isEmpty());
        QCOMPARE(loggedLine("The note file '" + path + "' changed on disk; note 1 read it again."), readAgain);
        if (readAgain) {
            // As after an open: date marker and font from the file, marked saved.
            QCOMPARE(note->zTagWord(TagWord::DateMarker), QStringLiteral("01/02/27"));
            QCOMPARE(note->FontName(), QStringLiteral("Serif"));
            QCOMPARE(note->FontSize(), 12.0f);
            QVERIFY(note->FontBold());
            QCOMPARE(note->zTagWord(TagWord::SavedMark), kSavedMark);
        }
        // Nothing unscripted was asked: a note read again saves without a question.
        if (readAgain) {
            QTest::keyClicks(note->TName, "+");
            QVERIFY(note->mnuFileSave_Click());
        }
    }

    // Read again in place, the cursor and the scroll stay where the new text allows.
    void readAgainKeepsTheCursorAndScroll()
    {
        QByteArrayList lines;
        for (int k = 0; k < 200; ++k)
            lines << "line " + QByteArray::number(k);
        frmNote *note = openShop(notebytes::zNoteFile({.title = "Shop", .text = lines}));
        QVERIFY(note);
        QTextCursor cursor = note->TName->textCursor();
        cursor.setPosition(1000);
        note->TName->setTextCursor(cursor);
        note->TName->verticalScrollBar()->setValue(note->TName->verticalScrollBar()->maximum() / 2);
        const int scrolled = note->TName->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        lines[0] = "LINE 0";
        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), notebytes::zNoteFile({.title = "Shop", .text = lines})));
        QVERIFY(looked());
        QVERIFY(note->Text().startsWith("LINE 0\n"));
        QCOMPARE(note->TName->textCursor().position(), 1000);
        QCOMPARE(note->TName->verticalScrollBar()->value(), scrolled);

        // A shorter text: the cursor at its end.
        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), kMine));
        QVERIFY(looked());
        QCOMPARE(note->Text(), QStringLiteral("Milk"));
        QCOMPARE(note->TName->textCursor().position(), 4);
    }

    // The bar's answers to a change under a note with changes of its own.
    void reloadOrKeepMine()
    {
        frmNote *note = openShop();
        QVERIFY(note);
        QTest::keyClicks(note->TName, "Eggs ");
        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), kTheirs));
        QVERIFY(looked());
        QCOMPARE(barSays(note), kChanged);
        QVERIFY(!note->BarNote->PButReload->isHidden());
        QVERIFY(!note->BarNote->PButKeepMine->isHidden());
        QVERIFY(note->BarNote->PButOpenCopy->isHidden());

        // Keep Mine: the bar goes, and the next save asks before it overwrites theirs.
        note->BarNote->PButKeepMine->click();
        QCOMPARE(barSays(note), QString());
        QCOMPARE(note->Text(), QStringLiteral("Eggs Milk"));
        env->boxes.answer(MsgAnswer::Yes);
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Changed on disk"));
        QCOMPARE(TestEnv::readFile(env->path("shop.sav")), kEggs);
        QVERIFY(looked());
        QCOMPARE(barSays(note), QString());

        // Another change after that shows the bar again; Reload drops what was typed.
        QTest::keyClicks(note->TName, "Jam ");
        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), kTheirs));
        QVERIFY(looked());
        QCOMPARE(barSays(note), kChanged);
        note->BarNote->PButReload->click();
        QCOMPARE(barSays(note), QString());
        QCOMPARE(note->Text(), QStringLiteral("Milk\nBread"));
        QCOMPARE(note->windowTitle(), QStringLiteral("1 Lists - shop.sav - Saved"));
        QVERIFY(!note->TRecovery->isActive());
        QVERIFY(note->zRecoveryFile().isEmpty());
        QVERIFY(note->close()); // saved: nothing to ask
    }

    // A note whose file went counts as unsaved: closing it asks, and Save writes the file again.
    void fileGoneIsWrittenAgainOnSave()
    {
        frmNote *note = openShop();
        QVERIFY(note);
        QCOMPARE(::unlink(QFile::encodeName(env->path("shop.sav"))), 0);
        QVERIFY(looked());
        QCOMPARE(barSays(note), kGone);
        QVERIFY(note->BarNote->PButReload->isHidden());
        QVERIFY(loggedLine("The note file '" + env->path("shop.sav") +
                           "' is no longer on disk; note 1 keeps its text,"
                           " unsaved."));
        env->boxes.answer(MsgAnswer::Yes);
        QVERIFY(note->close());
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Save?"));
        QCOMPARE(TestEnv::readFile(env->path("shop.sav")), kMine);
    }

    // An engine that removes a file before it puts the new one in place: a note left unsaved only
    // by the removal takes what comes back; one changed by the person keeps its text.
    void fileBackAfterRemoval_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QByteArray>("back");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("bar");
        QTest::newRow("the same bytes: saved again") << false << kMine << "Milk"
                                                     << "1 Shop - shop.sav - Saved"
                                                     << "";
        QTest::newRow("another text: read again") << false << kTheirs << "Milk\nBread"
                                                  << "1 Lists - shop.sav - Saved"
                                                  << "";
        QTest::newRow("changed before it went: kept") << true << kTheirs << "Eggs Milk"
                                                      << "1 Shop - shop.sav" << kChanged;
    }
    void fileBackAfterRemoval()
    {
        QFETCH(bool, typed);
        QFETCH(QByteArray, back);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, bar);
        frmNote *note = openShop();
        QVERIFY(note);
        if (typed)
            QTest::keyClicks(note->TName, "Eggs ");
        QCOMPARE(::unlink(QFile::encodeName(env->path("shop.sav"))), 0);
        QVERIFY(looked());
        QCOMPARE(barSays(note), kGone);
        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), back));
        QVERIFY(looked());
        QCOMPARE(note->Text(), text);
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(barSays(note), bar);
    }

    // A copy made by a sync engine of a note changed on two machines: named in the bar while the
    // note is open and when it opens with the copy there; Open Copy opens it beside the note.
    void conflictCopyNamedAndOpened()
    {
        frmNote *note = openShop();
        QVERIFY(note);
        // Copies of other notes and names that only look like copies are no concern of this one.
        QVERIFY(TestEnv::writeFile(env->path("other.sync-conflict-20270102-190527-HCST6U3.sav"), kTheirs));
        QVERIFY(TestEnv::writeFile(env->path("shop.sync-conflict-2027-HCST6U3.sav"), kTheirs));
        QVERIFY(TestEnv::writeFile(env->path("shop (copy).sav"), kTheirs));
        QVERIFY(looked());
        QCOMPARE(barSays(note), QString());

        QVERIFY(zReplaceAsSyncEngine(env->path(kSyncthingCopy), kTheirs));
        QVERIFY(looked());
        QCOMPARE(barSays(note), kCopy + kSyncthingCopy);
        QCOMPARE(note->BarNote->accessibleName(), kCopy + kSyncthingCopy);
        QVERIFY(note->BarNote->PButReload->isHidden());
        QVERIFY(!note->BarNote->PButOpenCopy->isHidden());
        QVERIFY(!note->BarNote->PButDismiss->isHidden());
        QCOMPARE(TestEnv::readFile(env->path("shop.sav")), kMine);

        note->BarNote->PButOpenCopy->click();
        QCOMPARE(notes().size(), size_t(2));
        QCOMPARE(notes().back()->windowTitle(), "2 Lists - " + kSyncthingCopy + " - Saved");
        QCOMPARE(barSays(note), QString());
        // Both stay as they were: nothing merged, nothing deleted.
        QCOMPARE(TestEnv::readFile(env->path("shop.sav")), kMine);
        QCOMPARE(TestEnv::readFile(env->path(kSyncthingCopy)), kTheirs);
    }

    void copyPresentWhenTheNoteOpens()
    {
        QVERIFY(TestEnv::writeFile(env->path(kSyncthingCopy), kTheirs));
        frmNote *note = openShop();
        QVERIFY(note);
        QCOMPARE(barSays(note), kCopy + kSyncthingCopy);

        // Dismissed, it is named no more; the next copy is.
        note->BarNote->PButDismiss->click();
        QCOMPARE(barSays(note), QString());
        const QString nextcloud = "shop (conflicted copy 2027-01-03 101500).sav";
        QVERIFY(TestEnv::writeFile(env->path(nextcloud), kTheirs));
        QVERIFY(looked());
        QCOMPARE(barSays(note), kCopy + nextcloud);
        QCOMPARE(notes().size(), size_t(1));
    }

    // The file's own state goes first, the copy after it.
    void changeBeforeCopy()
    {
        frmNote *note = openShop();
        QVERIFY(note);
        QTest::keyClicks(note->TName, "Eggs ");
        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), kTheirs));
        QVERIFY(TestEnv::writeFile(env->path(kSyncthingCopy), kMine));
        QVERIFY(looked());
        QCOMPARE(barSays(note), kChanged);
        note->BarNote->PButKeepMine->click();
        QCOMPARE(barSays(note), kCopy + kSyncthingCopy);
    }

    // A conflict copy is a note file like any other: the history, the date scan, Open All and
    // Find Notes all take it.
    void conflictCopyIsAnOrdinaryNote()
    {
        QVERIFY(TestEnv::writeFile(env->path("shop.sav"),
                                   notebytes::zNoteFile({.title = "Shop", .date = "03/18/96", .text = {"Milk"}})));
        QVERIFY(TestEnv::writeFile(env->path(kSyncthingCopy),
                                   notebytes::zNoteFile({.title = "Shop", .date = "03/18/96", .text = {"Walnuts"}})));
        QCOMPARE(runScan("history"), QStringList({"shop.sav", kSyncthingCopy}));
        QCOMPARE(runScan("date").size(), 2);
        TestEnv::unloadAllWindows();
        startTool();
        QCOMPARE(runScan("all").size(), 2);
        TestEnv::unloadAllWindows();
        startTool();

        tool->mnuPopFind->trigger();
        const std::vector<QWidget *> found = platform::services().windows.named(frmFind::kName);
        QCOMPARE(found.size(), size_t(1));
        auto *find = static_cast<frmFind *>(found.front());
        QVERIFY(QTest::qWaitFor([find] { return find->zNotesRead(); }));
        find->TFind->setText("walnuts");
        QCOMPARE(find->LBoxFind->model()->rowCount(), 1);
    }

    // The names sync engines give conflict copies, and names that only look like them.
    void conflictCopyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original"); // empty: no conflict copy
        QTest::newRow("Syncthing") << kSyncthingCopy << "shop.sav";
        QTest::newRow("Syncthing, dots in the stem") << "a.b.sync-conflict-20270102-190527-HCST6U3.sav"
                                                     << "a.b.sav";
        QTest::newRow("Syncthing, extension in capitals") << "SHOP.sync-conflict-20270102-190527-7ZZ2Q4A.SAV"
                                                          << "SHOP.SAV";
        QTest::newRow("Nextcloud") << "shop (conflicted copy 2027-01-02 190527).sav"
                                   << "shop.sav";
        QTest::newRow("Nextcloud, parentheses in the stem") << "plan (draft) (conflicted copy 2027-01-02 190527).sav"
                                                            << "plan (draft).sav";
        QTest::newRow("Dropbox") << "shop (Bob's conflicted copy 2027-01-02).sav"
                                 << "shop.sav";
        QTest::newRow("Dropbox, a second copy of the day")
            << "shop (Bob's MacBook's conflicted copy 2027-01-02 (1)).sav"
            << "shop.sav";
        QTest::newRow("the note itself") << "shop.sav"
                                         << "";
        QTest::newRow("Syncthing's temporary file") << ".syncthing.shop.sav.tmp"
                                                    << "";
        QTest::newRow("no stem") << "sync-conflict-20270102-190527-HCST6U3.sav"
                                 << "";
        QTest::newRow("short date") << "shop.sync-conflict-2027012-190527-HCST6U3.sav"
                                    << "";
        QTest::newRow("device in small letters") << "shop.sync-conflict-20270102-190527-hcst6u3.sav"
                                                 << "";
        QTest::newRow("not of a note") << "shop.sync-conflict-20270102-190527-HCST6U3.txt"
                                       << "";
        QTest::newRow("no date") << "shop (conflicted copy).sav"
                                 << "";
        QTest::newRow("a copy, not a conflict") << "shop (copy 2027-01-02).sav"
                                                << "";
        QTest::newRow("no parentheses") << "shop conflicted copy 2027-01-02.sav"
                                        << "";
        QTest::newRow("something after the copy") << "shop (conflicted copy 2027-01-02 190527) old.sav"
                                                  << "";
    }
    void conflictCopyNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, original);
        QCOMPARE(note::zConflictOriginal(name), original);
        // The cheap look lets every copy through.
        if (!original.isEmpty())
            QVERIFY(note::zMayBeConflictCopy(name.toUtf8()));
    }

    // A sync engine's temporary files are no notes: no scan lists or opens them.
    void syncTemporaryFilesAreNoNotes()
    {
        QVERIFY(TestEnv::writeFile(env->path("shop.sav"), kMine));
        for (const char *temp : {".syncthing.shop.sav.tmp", "~syncthing~shop.sav.tmp", ".~lock.shop.sav#",
                                 "shop.sav.part", ".shop.sav.~1a2b"})
            QVERIFY(TestEnv::writeFile(env->path(temp), kTheirs));
        QCOMPARE(runScan("history"), QStringList({"shop.sav"}));
        QCOMPARE(runScan("all"), QStringList({"1 Shop - shop.sav - Saved"}));
    }

    // The bar takes no room while hidden and never takes the keyboard by itself; its buttons
    // answer their access keys, and the keyboard goes back to the text.
    void barAndKeyboard()
    {
        frmNote *note = openShop();
        QVERIFY(note);
        QWidget *middle = note->centralWidget();
        QCOMPARE(note->TName->geometry(), middle->rect());
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        note->TName->setFocus();
        QTest::keyClicks(note->TName, "Eggs ");

        QVERIFY(zReplaceAsSyncEngine(env->path("shop.sav"), kTheirs));
        QVERIFY(looked());
        QCOMPARE(barSays(note), kChanged);
        QCOMPARE(note->BarNote->backgroundRole(), QPalette::ToolTipBase);
        QTRY_VERIFY(note->TName->y() >= note->BarNote->height());
        QCOMPARE(QApplication::focusWidget(), note->TName);

        QTest::keyClick(note, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(barSays(note), QString());
        QCOMPARE(note->Text(), QStringLiteral("Milk\nBread"));
        QCOMPARE(QApplication::focusWidget(), note->TName);
        QTRY_COMPARE(note->TName->geometry(), middle->rect());
    }

    // A replacement asks about what it replaces at the moment it replaces it, and leaves what it
    // may not replace where it stands.
    void replacementAsksWhatItReplaces_data()
    {
        QTest::addColumn<QByteArray>("before"); // empty: no file
        QTest::addColumn<bool>("allowed");
        QTest::newRow("a file there, allowed") << QByteArray("old") << true;
        QTest::newRow("a file there, refused") << QByteArray("old") << false;
        QTest::newRow("no file, allowed") << QByteArray() << true;
        QTest::newRow("no file, refused") << QByteArray() << false;
    }
    void replacementAsksWhatItReplaces()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, allowed);
        const QString path = env->path("f.sav");
        if (!before.isEmpty())
            QVERIFY(TestEnv::writeFile(path, before));
        QByteArray seen = "nothing asked";
        const auto check = [&](const QString *displaced) {
            seen = displaced ? TestEnv::readFile(*displaced) : QByteArray();
            return allowed;
        };
        const int failure = zFailureNumber([&] { platform::zWriteWholeFile(path, "new", check); });
        QCOMPARE(seen, before);
        QCOMPARE(failure, allowed ? 0 : platform::err::FileAlreadyExists);
        const QByteArray after = allowed ? QByteArray("new") : before;
        QCOMPARE(QFile::exists(path), !after.isEmpty());
        if (!after.isEmpty())
            QCOMPARE(TestEnv::readFile(path), after);
        QCOMPARE(QDir(env->programFolder()).entryList({"*.sav", "*.lumvik-tmp"}, QDir::Files | QDir::Hidden),
                 after.isEmpty() ? QStringList() : QStringList({"f.sav"}));
    }
};

QTEST_MAIN(TestSync)
#include "tst_sync.moc"
