// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFixture.h"

#include "FailingFolders.h"
#include "FullDisk.h"
#include "app/SingleInstance.h"
#include "app/frmTool.h"
#include "collection/frmFind.h"
#include "collection/frmSaved.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "note/NoteFile.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"
#include "platform/OpenFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using Claim = startup::SingleInstance::Claim;

namespace {
const QByteArray kHead =
    "[LUMVIK NOTE]\r\n[HEADER] \r\n[DATESPECIFIC] \r\n[FONTDATA] \"Sans\" \"10\" \"False\" \"False\"\r\n";

// A line without a space: letters a to z over and over.
QString letters(int length)
{
    QString line(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        line[i] = QChar(u'a' + i % 26);
    return line;
}

// Puts a FIFO ("pipe"), a Unix socket ("socket") or a link to target ("link") at path. Made by
// the system itself, so they are what they say for root too.
bool plant(const QString &kind, const QString &path, const QString &target = {})
{
    const QByteArray name = platform::zPathBytes(path);
    ::unlink(name.constData());
    if (kind == "pipe")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "link")
        return ::symlink(platform::zPathBytes(target).constData(), name.constData()) == 0;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd); // the socket's name stays in the folder
    return bound;
}

// What stands at path, links not followed: "file", "link", "none" or "other".
QString kindAt(const QString &path)
{
    struct stat st {};
    if (::lstat(platform::zPathBytes(path).constData(), &st) != 0)
        return "none";
    return S_ISREG(st.st_mode) ? "file" : S_ISLNK(st.st_mode) ? "link" : "other";
}

// The names of a folder as the system holds them.
QList<QByteArray> namesIn(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(platform::zPathBytes(folder).constData());
    if (!dir)
        return names;
    while (const dirent *e = ::readdir(dir))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            names << QByteArray(e->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Writes bytes to a file named by the system's bytes (a name Qt's own conversion would change).
bool writeBytesNamed(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

QByteArray readBytesNamed(const QByteArray &name)
{
    QFile f;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "not there";
    return f.readAll();
}

QByteArray datedNote(const QByteArray &title)
{
    return "[LUMVIK NOTE]\r\n[HEADER] " + title +
           "\r\n[DATESPECIFIC] 03/18/96\r\n[FONTDATA] \"Sans\" \"10\" \"False\" "
           "\"False\"\r\n" +
           title + " text\r\n";
}
}

// Files that are out of the ordinary and disks and folders that fail: each ends in a clear
// message, and no text is lost.
class TestFaults : public ToolFixture {
    Q_OBJECT

private:
    // The program as after a crash: every window gone without closing, then a new start.
    void restart()
    {
        TestEnv::unloadAllWindows();
        tool = new frmTool;
        tool->show();
    }
    static QStringList copies() { return QDir(note::zRecoveryFolder()).entryList({"*.copy"}, QDir::Files); }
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

    // A text that makes the note's file hold exactly bytes (at least a few hundred more than its
    // head): lines of 3-byte characters, then short plain lines, none of them long.
    static QString textOfFileSize(frmNote *note, qint64 bytes)
    {
        note->setText(QString());
        // Each line of the text costs its bytes and a CR LF, the last one's written after the text.
        qint64 left = bytes - note::zEncodeNote(note->zContent()).size() + 2;
        QStringList lines;
        const QString wide(999, QChar(0x4E2D));
        for (; left >= 2999 + 200; left -= 2999)
            lines << wide;
        for (; left >= 200; left -= 100)
            lines << QString(98, 'y');
        lines << QString(int(left - 2), 'y');
        return lines.join('\n');
    }

    // Runs a scan of the program folder: "all" (Open All) or "date" (the notes of 03/18/96) gives
    // the captions of the notes it opened; "history" the file names the history listed, whose
    // window is then cancelled.
    QStringList runScan(const QString &scan)
    {
        QStringList seen;
        if (scan == "history") {
            zWhenShown<frmSaved>(this, [&seen](frmSaved &saved) {
                for (int k = 0; k < saved.LBoxHistory->count(); ++k)
                    seen << saved.LBoxHistory->item(k)->text().section(' ', 0, 0);
                saved.PButCancel->click();
            });
            tool->mnuPopDisplay_Click();
            return seen;
        }
        if (scan == "all")
            tool->mnuPopOpenAll_Click();
        else
            tool->zOpenDateNotes("03/18/96", 0);
        for (frmNote *n : notes())
            seen << n->windowTitle();
        return seen;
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

    // A program file in a folder of the system never writes beside itself, though root could:
    // the package manager owns that folder and would leave the log and notes behind.
    void systemFolderIsNeverTheProgramFolder_data()
    {
        QTest::addColumn<QString>("own"); // "@" stands for the test's own folder
        QTest::addColumn<QString>("installedBinDir");
        QTest::addColumn<bool>("system");
        QTest::newRow("a copy in a user folder keeps its notes beside itself") << "@/apps/lumvik"
                                                                               << "@/prefix/bin" << false;
        QTest::newRow("a user folder with usr in its path") << "@/usr/bin"
                                                            << "/usr/local/bin" << false;
        QTest::newRow("beside the installed binary folder") << "@/prefix/bin2"
                                                            << "@/prefix/bin" << false;
        QTest::newRow("the installed binary folder") << "@/prefix/bin"
                                                     << "@/prefix/bin" << true;
        QTest::newRow("the installed binary folder, named with a separator") << "@/prefix/bin"
                                                                             << "@/prefix/bin/" << true;
        QTest::newRow("the installed binary folder through a link") << "@/link"
                                                                    << "@/prefix/bin" << true;
        QTest::newRow("/usr/bin") << "/usr/bin"
                                  << "/usr/local/bin" << true;
        QTest::newRow("/usr itself") << "/usr"
                                     << "" << true;
        QTest::newRow("under /opt") << "/opt/lumvik/bin"
                                    << "" << true;
    }
    void systemFolderIsNeverTheProgramFolder()
    {
        QFETCH(QString, own);
        QFETCH(QString, installedBinDir);
        QFETCH(bool, system);
        const QString here = env->path("tree");
        own.replace('@', here);
        installedBinDir.replace('@', here);
        for (const char *folder : {"apps/lumvik", "usr/bin", "prefix/bin", "prefix/bin2"})
            QVERIFY(QDir().mkpath(here + '/' + folder));
        QVERIFY(QFile::link(here + "/prefix/bin", here + "/link"));
        const QString data = env->path("data");
        QCOMPARE(platform::zIsSystemFolder(own, installedBinDir), system);
        const platform::ProgramFolder found = platform::zChooseProgramFolder(own, data, installedBinDir);
        QCOMPARE(found.folder, system ? data : own);
        QCOMPARE(found.problem, QString());
        // Only a whole folder name counts.
        QVERIFY(!platform::zIsSystemFolder("/usrlocal/bin", ""));
        QVERIFY(!platform::zIsSystemFolder("/optional", ""));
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
        platform::services().diskWrite = platform::zFullDisk(20);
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
        const QString message =
            "Note 1 could not be saved to " + path + ".\r\n\r\n" + path + ": No such file or directory";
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
        QTest::newRow("no-break space") << kHead + "10\xA0"
                                                   "EUR\r\n"
                                        << kHead + "10\xA0"
                                                   "EUR\r\n";
        QTest::newRow("UTF-8 with Latin-1 letters only") << kHead + "caf\xC3\xA9\r\n" << kHead + "caf\xC3\xA9\r\n";
        QTest::newRow("UTF-8 no-break space") << kHead + "10\xC2\xA0"
                                                         "EUR\r\n"
                                              << kHead + "10\xC2\xA0"
                                                         "EUR\r\n";
        QTest::newRow("invalid UTF-8") << kHead + "caf\xE9 \xC3\r\n" << kHead + "caf\xE9 \xC3\r\n";
        QTest::newRow("NUL bytes") << kHead + QByteArray("a\0b\0\r\n", 6) << kHead + QByteArray("a\0b\0\r\n", 6);
        QTest::newRow("leading byte order mark") << "\xEF\xBB\xBF" + kHead + "text\r\n"
                                                 << "\xEF\xBB\xBF" + kHead + "text\r\n";
        QTest::newRow("U+2029 in the text") << kHead + "one\xE2\x80\xA9two\r\n" << kHead + "one\xE2\x80\xA9two\r\n";
        QTest::newRow("byte order mark and U+2029") << "\xEF\xBB\xBF" + kHead + "\xE2\x80\xA9\xE2\x80\xA9\r\n"
                                                    << "\xEF\xBB\xBF" + kHead + "\xE2\x80\xA9\xE2\x80\xA9\r\n";
        // Lines ended by CR alone are lines all the same; they are written back with CR LF.
        QTest::newRow("only CR line ends")
            << QByteArray(kHead).replace("\r\n", "\r") + "one\rtwo\r" << kHead + "one\r\ntwo\r\n";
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
        QVERIFY(TestEnv::readFile(env->path("n.sav"))
                    .endsWith("\r\ncaf\xE9 10\xA0"
                              "EUR\r\n"));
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
        QCOMPARE(box.text,
                 env->path("big.sav") + " is not opened: it holds 50 MB, and a note file may hold at most 16 MB.");
        QCOMPARE(box.buttons, MsgButtons::OkOnly);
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

    // A stored toolbar place is kept when the title bar and a picture are wholly on the screen;
    // a pixel less, or only a sliver of the window, and it comes back onto the screen.
    void toolbarPlaceIsRescuedUnlessItCanBeUsed_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("past"); // pixels past the last place that is kept
        QTest::addColumn<bool>("kept");
        QTest::newRow("well inside") << "inside" << 0 << true;
        for (const char *edge : {"bottom", "right", "left", "top"}) {
            QTest::addRow("at the %s edge", edge) << edge << 0 << true;
            QTest::addRow("a pixel past the %s edge", edge) << edge << 1 << false;
        }
        QTest::newRow("two pixels on screen") << "sliver" << 0 << false;
    }
    void toolbarPlaceIsRescuedUnlessItCanBeUsed()
    {
        QFETCH(QString, edge);
        QFETCH(int, past);
        QFETCH(bool, kept);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The place is looked at as start-up loads it, before the window is shown and its frame
        // is known: the title bar, and the New picture's bottom below the top of the window.
        TestEnv::unloadAllWindows();
        tool = new frmTool;
        const QRect frame = tool->frameGeometry();
        const QRect title = platform::zTitleBar(tool);
        const int pictureBottom = title.height() + tool->PicNew->mapTo(tool, QPoint(0, 0)).y() + tool->PicNew->height();
        QPoint place(area.left() + 50, area.top() + 50);
        if (edge == "bottom")
            place.setY(area.bottom() + 1 - pictureBottom + past);
        else if (edge == "right")
            place.setX(area.right() + 1 - frame.width() + past);
        else if (edge == "left")
            place.setX(area.left() - past);
        else if (edge == "top")
            place.setY(area.top() - past);
        else if (edge == "sliver")
            place.setX(area.right() - 1);
        env->settings.write("Dabbit", "Boot", "Top", QString::number(place.y() * 15));
        env->settings.write("Dabbit", "Boot", "Left", QString::number(place.x() * 15));
        TestEnv::unloadAllWindows();
        tool = new frmTool;
        if (kept) {
            QCOMPARE(tool->frameGeometry().topLeft(), place);
        } else {
            QVERIFY(tool->frameGeometry().topLeft() != place);
            QVERIFY2(area.contains(platform::zTitleBar(tool)), "the title bar on the screen");
            // As near to the stored place as the screen allows.
            QCOMPARE(tool->frameGeometry().topLeft(),
                     QPoint(qBound(area.left(), place.x(), area.right() + 1 - frame.width()),
                            qBound(area.top(), place.y(), area.bottom() + 1 - frame.height() - title.height())));
        }
        QCOMPARE(tool->lNoteTop, platform::zWinTop(tool) + 1200);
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

    // One copy runs for a program folder, known by the folder itself and not by the path to it
    // (a bind mount: the end-to-end instance test); another folder has its own.
    void oneCopyPerFolderByAnyPath()
    {
        const QString a = env->path("a"), moved = env->path("moved"), b = env->path("b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        startup::SingleInstance first(a);
        QCOMPARE(first.zClaim(), Claim::Instance);
        QCOMPARE(startup::SingleInstance(a).zClaim(), Claim::Running);
        // Renamed while the first copy runs: a path to the same folder that no link explains.
        QVERIFY(QDir().rename(a, moved));
        QCOMPARE(startup::SingleInstance(moved).zClaim(), Claim::Running);
        QCOMPARE(startup::SingleInstance(b).zClaim(), Claim::Instance);
    }

    // Where no lock file can be made, the program does not start and says why, instead of
    // running beside a copy it cannot see. Runtime and temporary folder below a plain file, or
    // the plain file itself: nothing can be made there, by root either.
    void noLockMeansNoStart_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("why"); // "@": the plain file
        QTest::newRow("no temporary folder") << "plain/tmp"
                                             << "There is neither a runtime folder (XDG_RUNTIME_DIR) nor a temporary "
                                                "folder (TMPDIR) to hold a lock file.";
        QTest::newRow("a temporary folder that is a file") << "plain"
                                                           << "@: Not a directory";
    }
    void noLockMeansNoStart()
    {
        QFETCH(QString, temp);
        QFETCH(QString, why);
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmpdir = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            for (const auto &[name, value] : {std::pair{"XDG_RUNTIME_DIR", runtime}, std::pair{"TMPDIR", tmpdir}})
                value.isNull() ? qunsetenv(name) : qputenv(name, value);
        });
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(env->path("plain/run")));
        qputenv("TMPDIR", QFile::encodeName(env->path(temp)));
        startup::SingleInstance instance(env->programFolder());
        QCOMPARE(instance.zClaim(), Claim::NoLock);
        why.replace('@', env->path("plain"));
        QCOMPARE(instance.zNoLockReason(), why);
        env->boxes.answer(MsgAnswer::Ok);
        instance.zSayNotStarted();
        QCOMPARE(env->boxes.shown().at(0).text,
                 "Lumvik does not start: it cannot make sure that it runs only once for this program folder, and a "
                 "second copy would start the log anew and save over the notes of the first.\r\n\r\n" +
                     why);
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Lumvik"));
    }

    // A value QSettings would make an object of (a picture, a list nested 200,000 deep) is read
    // as the text it is: the picture aborted the program before its window showed, the list
    // overflowed the stack. Start-up and Exit go on, and the other keys keep their values.
    void settingsValuesAreOnlyTexts_data()
    {
        QTest::addColumn<QByteArray>("value");
        const QByteArray png = "\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR\\0\\0\\0\\x4\\0\\0\\0\\x4\\b\\x2\\0\\0\\0";
        QTest::newRow("a picture") << "@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1" + png + ")";
        QTest::newRow("a list nested 200,000 deep")
            << "@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(200000) + "\\0\\0\\0\\x2\\0\\0\\0\\x1)";
        QTest::newRow("a rectangle") << QByteArray("@Rect(0 0 -1 -1)");
    }
    void settingsValuesAreOnlyTexts()
    {
        QFETCH(QByteArray, value);
        QVERIFY(QDir().mkpath(QFileInfo(env->configFile()).path()));
        QVERIFY(TestEnv::writeFile(env->configFile(), "[Boot]\nTop=" + value + "\nLeft=1500\n\n[Settings]\nOpenToday=" +
                                                          value + "\n\n[Fonts]\nName=Serif\n"));
        QVERIFY(!zStoredOpenToday(env->settings));
        const QString text = env->settings.read("Dabbit", "Boot", "Top");
        QVERIFY(text.startsWith(QString::fromLatin1(value.left(5))));
        restart();
        QCOMPARE(platform::zWinLeft(tool), 1500);
        QCOMPARE(strFontName, QStringLiteral("Serif"));
        QVERIFY(tool->close());
        QCOMPARE(env->settings.read("Dabbit", "Fonts", "Name"), QStringLiteral("Serif"));
        QCOMPARE(env->settings.read("Dabbit", "Settings", "OpenToday"), text);
    }

    // The file keeps the form QSettings gives it: what either writes, the other reads back.
    void settingsFileKeepsItsForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "MS Sans Serif";
        QTest::newRow("a comma") << "Sans, Bold";
        QTest::newRow("outer spaces") << "  Serif ";
        QTest::newRow("quotes and a backslash") << "Evil\" \"2000\\";
        QTest::newRow("a semicolon and an equals sign") << "a;b=c";
        QTest::newRow("an at sign first") << "@Variant(x)";
        QTest::newRow("control characters") << QString("a\tb\nc") + QChar(0) + "1" + QChar(7);
        QTest::newRow("letters beyond ASCII") << "Caf\u00e9 \u65e5\u672c";
        QTest::newRow("empty") << "";
    }
    void settingsFileKeepsItsForm()
    {
        QFETCH(QString, value);
        env->settings.writeKeys("Dabbit", "Fonts", {{"Name", value}, {"Size", "10"}});
        // QSettings' own reader and writer on a copy, which it has not seen yet.
        const QString copy = env->path("copy.conf");
        QVERIFY(QFile::copy(env->configFile(), copy));
        {
            QSettings qt(copy, QSettings::IniFormat);
            QCOMPARE(qt.value("Fonts/Name").toString(), value);
            qt.setValue("Fonts/Name", value + "2");
        }
        QVERIFY(QFile::remove(env->configFile()) && QFile::copy(copy, env->configFile()));
        QCOMPARE(env->settings.read("Dabbit", "Fonts", "Name"), value + "2");
        QCOMPARE(env->settings.read("Dabbit", "Fonts", "Size"), QStringLiteral("10"));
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

    // One bound for what is written and read: a note over it is not saved and stays open with
    // its text; one at it saves and opens again. 3-byte characters keep the text area's share small.
    void noteFileBound_data()
    {
        QTest::addColumn<qint64>("over"); // bytes past the bound the file would hold
        QTest::newRow("at the bound: saved, and opens again") << qint64(0);
        QTest::newRow("one byte over: not saved, kept open") << qint64(1);
        QTest::newRow("twice the bound, as after pasting it into itself") << note::kMaxNoteFileBytes;
    }
    void noteFileBound()
    {
        QFETCH(qint64, over);
        frmNote *note = open("big.sav", kHead + "old\r\n");
        QVERIFY(note);
        const QString text = textOfFileSize(note, note::kMaxNoteFileBytes + over);
        note->setText(text);
        QCOMPARE(qint64(note::zEncodeNote(note->zContent()).size()), note::kMaxNoteFileBytes + over);
        const QString path = env->path("big.sav");

        if (over == 0) {
            QVERIFY(note->mnuFileSave_Click());
            QCOMPARE(QFileInfo(path).size(), note::kMaxNoteFileBytes);
            QVERIFY(note->close());
            tool->zDoOpen(path);
            QCOMPARE(notes().size(), size_t(1));
            QCOMPARE(notes().back()->Text(), text);
            return;
        }
        const QString tag = note->Tag();
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, QString("Note 1 could not be saved to %1.\r\n\r\nThe note would hold "
                                                        "%2 MB, and a note file may hold at most 16 MB.")
                                                    .arg(path)
                                                    .arg(over == 1 ? 17 : 32));
        QCOMPARE(TestEnv::readFile(path), kHead + "old\r\n");
        QCOMPARE(note->Tag(), tag);
        // Closing asks "Save?"; Yes fails the same way, and the note stays with its text.
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!note->close());
        QCOMPARE(notes().size(), size_t(1));
        QCOMPARE(note->Text(), text);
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

    // A PDF that cannot be written is reported with its reason, and leaves no file behind: not an
    // empty one, nor a cut one, and an older file of that name stays as it was. A FIFO at the name
    // is replaced by the PDF instead of being waited on.
    void pdfThatCannotBeWritten_data()
    {
        QTest::addColumn<qint64>("room");       // -1: the disk has room
        QTest::addColumn<QByteArray>("before"); // "fifo": a FIFO stands at the name
        QTest::newRow("full disk, nothing written") << qint64(0) << QByteArray();
        QTest::newRow("disk fills halfway") << qint64(3000) << QByteArray();
        QTest::newRow("full disk, an older PDF there") << qint64(3000) << QByteArray("%PDF- older");
        QTest::newRow("a FIFO at the name") << qint64(-1) << QByteArray("fifo");
    }
    void pdfThatCannotBeWritten()
    {
        QFETCH(qint64, room);
        QFETCH(QByteArray, before);
        platform::QtPrinter qtPrinter;
        platform::services().printer = &qtPrinter;
        frmNote *note = newNote();
        note->setText(QString("a line of the note\n").repeated(200));
        const QString pdf = env->path("out.pdf");
        if (before == "fifo")
            QVERIFY(plant("pipe", pdf));
        else if (!before.isEmpty())
            QVERIFY(TestEnv::writeFile(pdf, before));
        if (room >= 0)
            platform::services().diskWrite = platform::zFullDisk(room, "out.pdf");
        platform::ScriptedDialogBackend::Answer answer;
        answer.ok = true;
        answer.copies = 2;
        answer.printTarget = {{}, pdf};
        env->dialogs.answer(answer);
        const QString report = "Bad call in 'mnuFilePrint'. Error (482) : The file " + pdf +
                               " cannot be written: No space left on device.";
        if (room >= 0)
            env->boxes.answer(MsgAnswer::Ok);
        note->mnuFilePrint_Click();

        if (room < 0) {
            QVERIFY(env->boxes.shown().empty());
            QCOMPARE(kindAt(pdf), QStringLiteral("file"));
            QVERIFY(TestEnv::readFile(pdf).startsWith("%PDF"));
            return;
        }
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, report);
        QCOMPARE(TestEnv::logged(), QStringList{report});
        QCOMPARE(kindAt(pdf), before.isEmpty() ? QStringLiteral("none") : QStringLiteral("file"));
        if (!before.isEmpty())
            QCOMPARE(TestEnv::readFile(pdf), before);
        QCOMPARE(namesIn(env->programFolder()),
                 (QList<QByteArray>{"Lumvik.log"} +
                  (before.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{"out.pdf"})));
    }

    // A font name goes into the quoted words of a note's font line: a double quote in it is held as
    // the closing quote, whether the name was stored or given to the note (as the font dialog
    // gives it), and a stored name that cannot stand on one line is no name.
    void fontNameCannotInject_data()
    {
        QTest::addColumn<QByteArray>("stored"); // as the settings file holds it
        QTest::addColumn<QString>("given");     // to the note itself, when not empty
        QTest::addColumn<QString>("name");      // as the font line holds it
        QTest::newRow("stored, double quotes")
            << QByteArray("\"Evil\\\" \\\"2000\"") << QString() << QString("Evil\u201D \u201D2000");
        QTest::newRow("stored, a line break")
            << QByteArray("\"Evil\\n[HEADER] injected\"") << QString() << QString("MS Sans Serif");
        QTest::newRow("given, double quotes")
            << QByteArray("Sans") << QString("Evil\" \"2000") << QString("Evil\u201D \u201D2000");
    }
    void fontNameCannotInject()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, given);
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(QFileInfo(env->configFile()).path()));
        QVERIFY(TestEnv::writeFile(env->configFile(), "[Fonts]\nName=" + stored + "\nSize=8\n"));
        TestEnv::unloadAllWindows();
        tool = new frmTool;
        if (given.isEmpty())
            QCOMPARE(strFontName, name);
        frmNote *note = newNote();
        note->setText("text");
        if (!given.isEmpty())
            note->setFontName(given);
        env->dialogs.answerFile(env->path("n.sav"));
        QVERIFY(note->mnuFileSave_Click());
        const QList<QByteArray> lines = TestEnv::readFile(env->path("n.sav")).split('\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(note::zDecodeNoteBytes(lines.at(3)), "[FONTDATA] \"" + name + "\" \"8\" \"False\" \"False\"\r");
        QVERIFY(note->close());
        tool->zDoOpen(env->path("n.sav"));
        QCOMPARE(notes().back()->FontSize(), 8.0f);
        QVERIFY(!notes().back()->FontBold());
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
                tool->zMenuEntry("mnuPopFind")->trigger();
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
        QVERIFY(readBytesNamed(bytesPath).endsWith(how == "save as" ? "\r\nnew\r\n" : "\r\n+A text\r\n"));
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
        tool->zMenuEntry("mnuPopDel")->trigger();
        QCOMPARE(env->boxes.shown().back().title, QStringLiteral("File Deleted"));
        QCOMPARE(namesIn(env->programFolder()), (QList<QByteArray>{"Lumvik.log", "tw\xE8in.sav", "tw\xE9in.sav"}));
    }

    void sameSizeSameTimeChangeIsNoticed()
    {
        frmNote *note = open("shared.sav", kHead + "mine\r\n");
        QVERIFY(note);
        const QByteArray path = platform::zPathBytes(env->path("shared.sav"));
        struct stat before {};
        QVERIFY(::stat(path.constData(), &before) == 0);
        // Another program writes as many bytes and puts the time back, as a copy that keeps times does.
        QVERIFY(TestEnv::writeFile(env->path("shared.sav"), kHead + "MINE\r\n"));
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
        QCOMPARE(frmNote::zFileStampOf(env->path("shared.sav")).size, note->zFileStamp().size);
        QCOMPARE(frmNote::zFileStampOf(env->path("shared.sav")).modified, note->zFileStamp().modified);

        QTest::keyClicks(note->TName, "+");
        env->boxes.answer(MsgAnswer::No);
        QVERIFY(!note->mnuFileSave_Click());
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Changed on disk"));
        QCOMPARE(TestEnv::readFile(env->path("shared.sav")), kHead + "MINE\r\n");
    }

    // U+2029 in a note's text is one of the text area's line breaks while the note is open, and
    // goes back to the file as U+2029 whatever is edited around it, also by Undo and a paste.
    void paragraphSeparatorSurvivesEditing_data()
    {
        QTest::addColumn<int>("at");           // where the cursor goes; -1: the end
        QTest::addColumn<QString>("keys");     // R: Return, B: Backspace, Z: Ctrl+Z, P: paste the clipboard
        QTest::addColumn<QByteArray>("saved"); // the text part of the file
        const QByteArray ps = "\xE2\x80\xA9";
        QTest::newRow("a line added at the end") << -1 << "R"
                                                 << "one" + ps + "two\r\nthree\r\n\r\n";
        QTest::newRow("a line break typed before it") << 1 << "R"
                                                      << "o\r\nne" + ps + "two\r\nthree\r\n";
        QTest::newRow("a line break typed after it") << 5 << "R"
                                                     << "one" + ps + "t\r\nwo\r\nthree\r\n";
        QTest::newRow("a line break typed right after it") << 4 << "R"
                                                           << "one" + ps + "\r\ntwo\r\nthree\r\n";
        QTest::newRow("the separator itself deleted") << 4 << "B" << QByteArray("onetwo\r\nthree\r\n");
        QTest::newRow("the separator deleted, then Undo") << 4 << "BZ"
                                                          << "one" + ps + "two\r\nthree\r\n";
        QTest::newRow("the line break after it deleted") << 8 << "B"
                                                         << "one" + ps + "twothree\r\n";
        QTest::newRow("a separator pasted") << 0 << "P"
                                            << "a" + ps + "bone" + ps + "two\r\nthree\r\n";
    }
    void paragraphSeparatorSurvivesEditing()
    {
        QFETCH(int, at);
        QFETCH(QString, keys);
        QFETCH(QByteArray, saved);
        frmNote *note = open("ps.sav", kHead + "one\xE2\x80\xA9two\r\nthree\r\n");
        QVERIFY(note);
        QTextCursor cursor = note->TName->textCursor();
        if (at < 0)
            cursor.movePosition(QTextCursor::End);
        else
            cursor.setPosition(at);
        note->TName->setTextCursor(cursor);
        for (const QChar key : keys) {
            if (key == u'R') {
                QTest::keyClick(note->TName, Qt::Key_Return);
            } else if (key == u'B') {
                QTest::keyClick(note->TName, Qt::Key_Backspace);
            } else if (key == u'Z') {
                QTest::keyClick(note->TName, Qt::Key_Z, Qt::ControlModifier);
            } else {
                auto *data = new QMimeData;
                data->setText(QStringLiteral("a\u2029b"));
                QGuiApplication::clipboard()->setMimeData(data);
                note->TName->paste();
            }
        }
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(TestEnv::readFile(env->path("ps.sav")), kHead + saved);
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

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
