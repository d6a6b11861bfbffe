// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: settings store, window registry, dialogs and boxes, printing, twips, program folder.
#include "PlatformFixture.h"

#include "platform/CommonDialog.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"
#include "platform/HeldFile.h"
#include "platform/MessageBoxes.h"
#include "platform/OpenFile.h"
#include "platform/QtDialogBackend.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtPrinter.h"
#include "platform/QtSettingsStore.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using platform::Failure;

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the rows for the slot of the same name, which then runs once per row. The tests share env from
// the fixture and count on it starting empty for a row: settingsStoreRoundTrip expects Boot/Top to
// be absent at first, and calls such as QFile::link and QFile::copy fail when their target is
// already there.
class TestPlatform : public PlatformFixture {
    Q_OBJECT

private slots:
    // A held file's write leaves exactly what it is given, whatever the file held before (one
    // that holds it already is not written again).
    void heldFileHoldsWhatWasWritten_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("the same") << QByteArray("/run/a.socket\n");
        // The text to write is 14 bytes and this file holds 28, so a write that did not also
        // shorten the file would leave the second line standing.
        QTest::newRow("the same and more") << QByteArray("/run/a.socket\n/run/b.socket\n");
        QTest::newRow("shorter") << QByteArray("/run/a\n");
        // Both texts are 14 bytes long, so comparing lengths is not enough to decide that the file
        // already holds what is to be written.
        QTest::newRow("as long, other bytes") << QByteArray("/run/b.socket\n");
    }
    void heldFileHoldsWhatWasWritten()
    {
        QFETCH(QByteArray, before);
        const QString file = env->path("held.claim");
        QVERIFY(PlatformEnv::writeFile(file, before));
        platform::HeldFile held;
        platform::Said why;
        QCOMPARE(held.zTake(file, why), platform::HeldFile::Take::Held);
        QVERIFY(held.zWrite("/run/a.socket\n"));
        // The file is read while held is still in scope, so the bytes have to be in it as soon as
        // zWrite returns, not just after the hold is given up.
        QCOMPARE(PlatformEnv::readFile(file), QByteArray("/run/a.socket\n"));
    }

    // Boot/Top goes through 2205, 3000 and 2400 and the last one counts, while writeKeys for Boot
    // must leave Fonts/Name alone. A key that was never written reads as an empty string. The
    // values are read through a second store object, so they cannot come from something the first
    // one keeps to itself, and the file is then checked for its plain section and key form.
    void settingsStoreRoundTrip()
    {
        platform::QtSettingsStore store;
        QCOMPARE(store.read("Dabbit", "Boot", "Top"), QString());
        store.write("Dabbit", "Boot", "Top", "2205");
        store.write("Dabbit", "Fonts", "Name", "MS Sans Serif");
        store.write("Dabbit", "Boot", "Top", "3000");
        store.writeKeys("Dabbit", "Boot", {{"Left", "1500"}, {"Top", "2400"}});
        platform::QtSettingsStore again;
        QCOMPARE(again.read("Dabbit", "Boot", "Top"), QStringLiteral("2400"));
        QCOMPARE(again.read("Dabbit", "Boot", "Left"), QStringLiteral("1500"));
        QCOMPARE(again.read("Dabbit", "Fonts", "Name"), QStringLiteral("MS Sans Serif"));
        QCOMPARE(again.read("Dabbit", "Fonts", "Size"), QString());
        const QByteArray conf = PlatformEnv::readFile(env->configFile());
        QVERIFY2(conf.contains("[Boot]") && conf.contains("Top=2400"), conf.constData());
    }

    // Every character a value is given comes back from the file, beside a neighbour key that
    // keeps its own: a character beyond U+FFFF was written as "??", a U+FEFF after an escape was lost.
    void settingsStoreKeepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written"); // what the file holds for it, when that matters
        QTest::newRow("beyond U+FFFF") << QStringLiteral("\U0001F600 face \U00010348")
                                       << QByteArray("\xF0\x9F\x98\x80 face \xF0\x90\x8D\x88");
        // The expected bytes are the UTF-8 form of U+FEFF, which is also a byte order mark. At the
        // start of a value it is text and has to stay.
        QTest::newRow("U+FEFF first") << QStringLiteral("\uFEFFSerif") << QByteArray("\xEF\xBB\xBFSerif");
        // The expected bytes are split into two literals because a C++ hex escape takes in each
        // hex digit that follows. Joined up, the letter b would become part of the last escape.
        QTest::newRow("U+FEFF after an escape") << QStringLiteral("a\t\uFEFFb")
                                                << QByteArray("a\\t\xEF\xBB\xBF"
                                                              "b");
        QTest::newRow("U+FEFF after a quote") << QStringLiteral("\"\uFEFF\"") << QByteArray();
        QTest::newRow("U+FEFF alone") << QStringLiteral("\uFEFF") << QByteArray();
        // Half of a surrogate pair has no valid UTF-8 form, so it needs another way into the file.
        // The letters after it are hex digits too, and a hex escape put before them must not
        // swallow them.
        QTest::newRow("a lone first half of a pair") << QString(QChar(0xD83D)) + "abc" << QByteArray();
        QTest::newRow("a lone second half at the end") << "x" + QString(QChar(0xDE00)) << QByteArray();
        QTest::newRow("the halves the wrong way round") << QString(QChar(0xDE00)) + QChar(0xD83D) << QByteArray();
        // The letters b, a, d and the digit 1 are all hex digits. Written as \x1 and followed
        // directly by them, the escape would read on as \x1bad1 and give another character.
        QTest::newRow("a control character before hex digits") << QString(QChar(1)) + "bad1" << QByteArray();
        // Put together as \017, the NUL and the two digits would read as one octal escape,
        // character 15, in place of three characters.
        QTest::newRow("NUL before digits") << QString(QChar(0)) + "17" << QByteArray();
        // QSettings marks typed values with a leading @ and a name, so plain text of that shape
        // must not be taken for one when it is read back.
        QTest::newRow("QSettings' own forms") << "@String(x)" << QByteArray();
        // The value is C: and one backslash. Written bare at the end of its line, the backslash
        // would run into the line break and could draw the next key, Size, into the value.
        QTest::newRow("a backslash last") << "C:\\" << QByteArray();
        QTest::newRow("line ends of every kind") << "a\r\nb\nc\rd" << QByteArray();
        QTest::newRow("spaces alone") << "   " << QByteArray();
    }
    void settingsStoreKeepsEveryCharacter()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        platform::QtSettingsStore store;
        store.writeKeys("Dabbit", "Fonts", {{"Name", value}, {"Size", "10"}});
        QCOMPARE(store.read("Dabbit", "Fonts", "Name"), value);
        // QSettings keeps what a process wrote and hands that back: the file is read here.
        const QByteArray file = PlatformEnv::readFile(env->configFile());
        // The result is keyed by section and key joined with a slash, so Name in the Fonts section
        // is found under Fonts/Name.
        const QMap<QString, QString> read = platform::zReadSettingsFileText(file);
        QCOMPARE(read.value("Fonts/Name"), value);
        QCOMPARE(read.value("Fonts/Size"), QStringLiteral("10"));
        // An empty written means that the row does not fix the bytes, just the value that comes
        // back. The line breaks on both sides make the match cover the whole line, so extra quotes
        // or trailing characters would fail it.
        if (!written.isEmpty())
            QVERIFY2(file.contains("\nName=" + written + "\n"), file.constData());
    }

    void registryKeepsLoadOrder()
    {
        // The registry is declared before the widgets, so it is destroyed after them and has to
        // cope with windows that go away while still loaded.
        platform::WindowRegistry reg;
        QWidget a, b, c;
        a.setObjectName("frmTool");
        b.setObjectName("frmNote");
        c.setObjectName("frmNote");
        reg.load(&a);
        reg.load(&b);
        reg.load(&c);
        // The list stays a, b, c. The second load neither adds an entry nor moves b to the end,
        // and unloading b once is therefore enough to leave a and c.
        reg.load(&b); // loading twice keeps one entry
        QCOMPARE(reg.count(), 3);
        QCOMPARE(reg.nameAt(0), QStringLiteral("frmTool"));
        reg.unload(&b);
        QCOMPARE(reg.count(), 2);
        QCOMPARE(reg.at(1), &c);
        QCOMPARE(reg.named("frmNote"), std::vector<QWidget *>{&c});
        {
            QWidget d;
            d.setObjectName("frmList");
            reg.load(&d);
            // The entries are a, c and d here. When the block ends d is destroyed without an
            // unload, so loading e brings the count back to 3 and not to 4, with e at index 2.
            QCOMPARE(reg.count(), 3);
        }
        QWidget e;
        reg.load(&e); // a window destroyed without unloading leaves no dangling entry
        QCOMPARE(reg.count(), 3);
        QCOMPARE(reg.at(2), &e);
        // An index past the end gives a null pointer, so callers can ask for one without checking
        // count first.
        QCOMPARE(reg.at(3), nullptr);
    }

    // A cancelled dialog turns into failure 32755 while CancelError is on, whether it was opened
    // by its own method or through setAction. With CancelError off the same cancel returns
    // normally. A cancel is lined up before each of the dialogs that open.
    void cancelErrorStaysOnTheInstance()
    {
        platform::CommonDialog dialog;
        dialog.setCancelError(true);
        env->dialogs.answerCancel();
        QCOMPARE(zFailureNumber([&] { dialog.ShowFont(); }), 32755);
        env->dialogs.answerCancel();
        QCOMPARE(zFailureNumber([&] { dialog.setAction(platform::CommonDialog::OpenAction); }), 32755);
        dialog.setCancelError(false);
        env->dialogs.answerCancel();
        dialog.setAction(platform::CommonDialog::SaveAction); // returns normally
        // No answer is lined up here, because the unknown action is refused by itself. CancelError
        // is off at this point, so that setting does not hold this failure back.
        QCOMPARE(zFailureNumber([&] { dialog.setAction(3); }), platform::err::InvalidPropertyValue);
    }

    void filterExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no extension, .sav filter: gets it") << "/p/Note1"
                                                            << "*.sav"
                                                            << "/p/Note1.sav";
        QTest::newRow("an extension of its own stays") << "/p/list.txt"
                                                       << "*.sav"
                                                       << "/p/list.txt";
        QTest::newRow("already .sav") << "/p/Note1.sav"
                                      << "*.sav"
                                      << "/p/Note1.sav";
        QTest::newRow("all files: as typed") << "/p/plain"
                                             << "*.*"
                                             << "/p/plain";
        QTest::newRow("two patterns give none") << "/p/plain"
                                                << "*.txt;*.log"
                                                << "/p/plain";
        // The folder name has the dot, not the file name. Looking for the last dot in the whole
        // path would find ".d/plain" and take it for an extension, and .sav would not be added.
        QTest::newRow("a dot in the folder is no extension") << "/p.d/plain"
                                                             << "*.sav"
                                                             << "/p.d/plain.sav";
    }
    void filterExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        QFETCH(QString, chosen);
        // An extension is added only when the file name has none and the pattern is a single one
        // with a definite extension: /p/Note1 with *.sav gives /p/Note1.sav, while *.* and
        // *.txt;*.log leave the path as typed.
        QCOMPARE(platform::QtDialogBackend::zWithFilterExtension(path, pattern), chosen);
    }
    // The real boxes, answered by a queued action as a person would: which key or button gives
    // which answer, and the box stands over the window it was opened for.
    void qtBoxes_data()
    {
        QTest::addColumn<int>("buttons"); // -1: the input box
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        const int yesNo = int(platform::MsgButtons::YesNo);
        const int withCancel = int(platform::MsgButtons::YesNoCancel);
        QTest::newRow("Yes/No: Escape is No") << yesNo << "Escape"
                                              << "No";
        QTest::newRow("Yes/No: the close box is No") << yesNo << "close box"
                                                     << "No";
        // The close question: no key but a chosen one drops the text.
        QTest::newRow("with Cancel: Escape is Cancel") << withCancel << "Escape"
                                                       << "Cancel";
        QTest::newRow("with Cancel: the close box is Cancel") << withCancel << "close box"
                                                              << "Cancel";
        QTest::newRow("with Cancel: Cancel") << withCancel << "Cancel"
                                             << "Cancel";
        QTest::newRow("with Cancel: No") << withCancel << "&No"
                                         << "No";
        QTest::newRow("with Cancel: Yes") << withCancel << "&Yes"
                                          << "Yes";
        QTest::newRow("input: OK with the field emptied is an empty answer") << -1 << "OK emptied"
                                                                             << "''";
        QTest::newRow("input: Cancel is none") << -1 << "Cancel"
                                               << "none";
        QTest::newRow("input: Escape is none") << -1 << "Escape"
                                               << "none";
    }
    // The box call blocks in its own event loop until it is answered, so the answer is queued
    // before the call and runs inside that loop. What the box looked like is noted there and
    // compared afterwards, when the box is gone.
    void qtBoxes()
    {
        QFETCH(int, buttons);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWidget *parent = nullptr;
        QWindow *transientFor = nullptr;
        QTimer::singleShot(0, this, [&] {
            // The box is found as the active modal widget, since the call that opens it does not
            // hand it out. If there is none, parent stays null and the comparison with the owner
            // cannot pass.
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            parent = box->parentWidget();
            transientFor = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            // The text has to match in full, with the & of the shortcut where the button has one,
            // as in "&Yes". A text that fits no button presses nothing, and the box would stay
            // open with the test waiting in it.
            const auto press = [box](const QString &text) {
                for (auto *b : box->findChildren<QPushButton *>())
                    if (b->text() == text)
                        b->click();
            };
            // The key goes to the widget with the focus, as a real one would, so in the input box
            // it passes through the text field first. The box itself gets it when nothing has the
            // focus.
            if (action == "Escape")
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            else if (action == "close box")
                box->close();
            else if (action == "OK emptied") {
                box->findChild<QLineEdit *>()->clear();
                press("OK");
            } else
                press(action);
        });
        platform::QtMessageBoxes boxes;
        QString got;
        if (buttons < 0) {
            const std::optional<QString> text = boxes.inputBox("Title?", "New Title", "Old", &owner);
            // The quotes keep an empty answer apart from no answer: OK on an emptied field gives
            // '' and Cancel gives none.
            got = text ? "'" + *text + "'" : QStringLiteral("none");
        } else {
            const platform::MsgAnswer a =
                boxes.msgBox("Note 1 is not saved, save before exit?", platform::MsgButtons(buttons),
                             platform::MsgIcon::Question, "Save?", &owner);
            // The answer is used as an index, so this list must keep the order and number of the
            // values of MsgAnswer, starting from zero.
            const char *names[] = {"Ok", "Yes", "No", "Cancel"};
            got = QString::fromLatin1(names[int(a)]);
        }
        QCOMPARE(parent, &owner);
        QCOMPARE(transientFor, owner.windowHandle());
        QCOMPARE(got, answer);
        // The keyboard is the owner's again.
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }

    void settingsWriteFailureIsThrown()
    {
        // A regular file where the settings folder belongs: no store can be written, even by root.
        const QString folder = QFileInfo(env->configFile()).path();
        QVERIFY(PlatformEnv::writeFile(folder, "x"));
        platform::QtSettingsStore store;
        // The number is kept in a variable and compared only after the clean-up below. A failing
        // QCOMPARE leaves the function at once, and the blocking file would then stay where the
        // settings folder belongs.
        const int failure = zFailureNumber([&] { store.write("Dabbit", "Settings", "OpenToday", "1"); });
        QFile::remove(folder);
        QCOMPARE(failure, platform::err::PathFileAccess);
    }

    // What the print dialog gave that cannot be printed to fails with 482 and says why.
    void printTargetThatCannotPrint_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("description");
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "No printer and no file was chosen to print to.";
        QTest::newRow("printer gone") << "Nowhere"
                                      << ""
                                      << "The printer Nowhere is not available.";
        QTest::newRow("file in a missing folder")
            << ""
            << "/nonexistent-folder/out.pdf"
            << "The file /nonexistent-folder/out.pdf cannot be written: No such file or directory.";
    }
    void printTargetThatCannotPrint()
    {
        QFETCH(QString, printer);
        QFETCH(QString, file);
        QFETCH(QString, description);
        platform::QtPrinter qtPrinter;
        try {
            // A file that cannot be written fails when the first document begins.
            qtPrinter.startJob({printer, file})->setFontSize(6);
            QFAIL("printing started");
        } catch (const Failure &f) {
            QCOMPARE(f.number(), 482);
            QCOMPARE(f.description(), description);
        }
    }

    // One pixel is 15 twips, and the result is rounded to the nearest pixel: 2715 gives 181, 7
    // gives 0 and 8 gives 1. The setters for a single side must leave the others as they were,
    // which is why the height still reads 900 (60 pixels) at the end.
    void twipsAndFrameGeometry()
    {
        QCOMPARE(platform::zTwipsToPx(2715), 181);
        QCOMPARE(platform::zTwipsToPx(7), 0);
        QCOMPARE(platform::zTwipsToPx(8), 1);
        QCOMPARE(platform::zPxToTwips(60), 900);
        QWidget w;
        platform::zSetGeometry(&w, 2715, 2205, 2670, 900);
        // Each side is divided by 15: 2715 is 181, 2205 is 147, 2670 is 178 and 900 is 60.
        QCOMPARE(w.geometry(), QRect(181, 147, 178, 60));
        platform::zSetWinTop(&w, 3000);
        platform::zSetWinLeft(&w, 1500);
        platform::zSetWinWidth(&w, 2790);
        QCOMPARE(platform::zWinTop(&w), 3000);
        QCOMPARE(platform::zWinLeft(&w), 1500);
        QCOMPARE(platform::zWinWidth(&w), 2790);
        QCOMPARE(platform::zWinHeight(&w), 900);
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
        // A usr folder counts just at the root of the file system, not somewhere further down a
        // path.
        QTest::newRow("a user folder with usr in its path") << "@/usr/bin"
                                                            << "/usr/local/bin" << false;
        // The path begins with the same characters as the installed folder, so a plain comparison
        // of beginnings would wrongly match bin2 with bin.
        QTest::newRow("beside the installed binary folder") << "@/prefix/bin2"
                                                            << "@/prefix/bin" << false;
        QTest::newRow("the installed binary folder") << "@/prefix/bin"
                                                     << "@/prefix/bin" << true;
        QTest::newRow("the installed binary folder, named with a separator") << "@/prefix/bin"
                                                                             << "@/prefix/bin/" << true;
        // The two paths differ as text and meet only once the link is followed, so the comparison
        // has to work on resolved paths.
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
        // These are the folders that the "@" rows name, made for real so that links and paths
        // among them can be resolved.
        for (const char *folder : {"apps/lumvik", "usr/bin", "prefix/bin", "prefix/bin2"})
            QVERIFY(QDir().mkpath(here + '/' + folder));
        QVERIFY(QFile::link(here + "/prefix/bin", here + "/link"));
        const QString data = env->path("data");
        QCOMPARE(platform::zIsSystemFolder(own, installedBinDir), system);
        const platform::ProgramFolder found = platform::zChooseProgramFolder(own, data, installedBinDir);
        // A system folder sends the program to the data folder, any other folder is used as it is,
        // and neither choice counts as a problem to report.
        QCOMPARE(found.folder, system ? data : own);
        QCOMPARE(found.problem, QString());
        // Only a whole folder name counts.
        QVERIFY(!platform::zIsSystemFolder("/usrlocal/bin", ""));
        // The installed folder is empty here and must match nothing. Treated as a beginning that
        // fits each path, it would turn these two into system folders.
        QVERIFY(!platform::zIsSystemFolder("/optional", ""));
    }

    // The file keeps the form QSettings gives it: what either writes, the other reads back.
    void settingsFileKeepsItsForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "MS Sans Serif";
        // QSettings reads an unquoted comma as a separator between list items, and toString() on a
        // list of two gives an empty string. The store has to quote such a value.
        QTest::newRow("a comma") << "Sans, Bold";
        // Spaces at either end of an unquoted value are dropped on reading, so these survive only
        // inside quotes.
        QTest::newRow("outer spaces") << "  Serif ";
        QTest::newRow("quotes and a backslash") << "Evil\" \"2000\\";
        // A bare semicolon starts a comment in this format, which would cut the value down to its
        // first letter.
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
            // QSettings writes its changes out at the latest when it is destroyed. The block ends
            // its life before the copy is put back, or the changed value might not be in the file
            // yet.
            QSettings qt(copy, QSettings::IniFormat);
            QCOMPARE(qt.value("Fonts/Name").toString(), value);
            qt.setValue("Fonts/Name", value + "2");
        }
        // QFile::copy never overwrites, so the old settings file has to go first.
        QVERIFY(QFile::remove(env->configFile()) && QFile::copy(copy, env->configFile()));
        // The store itself wrote the value without the 2, so this passes only if it reads the
        // replaced file and does not answer from what it wrote before. Size shows that the pass
        // through QSettings kept the neighbour.
        QCOMPARE(env->settings.read("Dabbit", "Fonts", "Name"), value + "2");
        QCOMPARE(env->settings.read("Dabbit", "Fonts", "Size"), QStringLiteral("10"));
    }

    // A kill during a save leaves its temporary file; the next start or save of that note takes
    // it away, and nothing else: not a file of like name, not one a living save still writes.
    void leftTempsRemoved()
    {
        const QString dir = env->programFolder();
        const auto put = [&](const QString &name) { QVERIFY(PlatformEnv::writeFile(dir + '/' + name, "x")); };
        put(".a.sav.1x2y.lumvik-tmp"); // a kill's leftover
        put(".b.sav.9.lumvik-tmp");    // another note's leftover
        put(".a.sav.abc");             // the user's own
        put(".a.sav.ABC.lumvik-tmp");  // not a name the program makes
        // The name has the form of a leftover, but it is a folder. The link on the next line is
        // the same kind of case: only regular files may be removed, so both are in the kept list.
        QVERIFY(QDir(dir).mkdir(".a.sav.2.lumvik-tmp"));
        QVERIFY(QFile::link(dir + "/.a.sav.abc", dir + "/.a.sav.3.lumvik-tmp"));
        platform::NewFile writing(dir + "/a.sav", platform::NewFile::Links::Follow);
        writing.zCreate(); // its own earlier leftover goes now; its own file stays while written
        const QStringList kept{".a.sav.2.lumvik-tmp", ".a.sav.3.lumvik-tmp", ".a.sav.ABC.lumvik-tmp", ".a.sav.abc"};
        const auto others = [&] {
            // Names that start with a dot are hidden and would be missing from the listing without
            // the Hidden flag.
            QStringList names =
                QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            names.removeIf([&](const QString &n) { return kept.contains(n); });
            return names;
        };
        // Of the leftovers, .a.sav.1x2y.lumvik-tmp is gone, since zCreate clears those of its own
        // note. What remains is the one for b.sav and the new temporary file of writing.
        QCOMPARE(others().size(), 2);
        QVERIFY(others().contains(".b.sav.9.lumvik-tmp"));
        QCOMPARE(platform::zRemoveLeftTemps(dir), 1); // the other note's; the one being written stays
        QCOMPARE(others().size(), 1);
        // The last file must be the one being written: its note's name between dots, then
        // lower-case letters and digits, then the ending. The upper-case ABC file falls outside
        // this form and is therefore left alone.
        QVERIFY2(QRegularExpression("^\\.a\\.sav\\.[0-9a-z]+\\.lumvik-tmp$").match(others().value(0)).hasMatch(),
                 qPrintable(others().value(0)));
        writing.zWrite("new");
        writing.zCommit();
        QCOMPARE(PlatformEnv::readFile(dir + "/a.sav"), QByteArray("new"));
    }

    // A check that fails while the other program's file stands aside puts that file back at its
    // name; only our own temporary file goes.
    void replaceCheckThatThrowsKeepsTheirs()
    {
        const QString dir = env->programFolder();
        QVERIFY(PlatformEnv::writeFile(dir + "/a.sav", "theirs"));
        {
            // The inner block destroys writing before the folder is looked at, so its temporary
            // file has to be gone by then, whether the failed commit or the destructor removes it.
            platform::NewFile writing(dir + "/a.sav", platform::NewFile::Links::Follow);
            writing.zCreate();
            writing.zWrite("new");
            // The failure thrown by the check has to come out of zCommit unchanged in type, after
            // the other file is back in place.
            QVERIFY_THROWS_EXCEPTION(platform::Failure, writing.zCommit([](const QString *) -> bool {
                throw platform::Failure(platform::err::PathFileAccess, QStringLiteral("cannot be read"));
            }));
        }
        QCOMPARE(PlatformEnv::readFile(dir + "/a.sav"), QByteArray("theirs"));
        // The list has to match exactly. With hidden files included, a temporary file left behind
        // or the other file still under a stand-aside name would show up here.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"a.sav"});
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
