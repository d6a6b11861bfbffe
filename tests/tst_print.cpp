// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a note: the page, the ways it fails, real PDF files.
#include "ToolFixture.h"

#include "FullDisk.h"
#include "SystemFiles.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/QtDialogBackend.h"
#include "platform/QtPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

using namespace modCommon;
using platform::MsgAnswer;

namespace {
// The header of one copy as the recording surface keeps it.
QStringList header(const QString &path, const QString &title)
{
    // A header is eight recorded calls, six of them Print: the path at size 6, then at size 12 two
    // blank lines, the title from column 20 and two more blank lines. An empty path or title still
    // takes its line. toolbarButtonPrints and the failAtLine number in failures depend on these
    // counts.
    return {"FontSize=6", "Print " + path,          "FontSize=12", "Print ",
            "Print ",     "Print Tab(20) " + title, "Print ",      "Print "};
}

// An empty line of the note becomes "Print " with nothing after it, so blank lines still count as
// calls.
QStringList printed(const QStringList &lines)
{
    QStringList calls;
    for (const QString &line : lines)
        calls << "Print " + line;
    return calls;
}

// Each group is ten characters with the space last, so five groups end exactly on the 50th
// character, the longest piece that is printed on one line.
QString tenWithSpace(int groups) { return QString("abcdefghi ").repeated(groups); }
} // namespace

// The tests print through the note's own menu or button and script the answer of the print dialog.
// Up to failures the fixture's recording printer is compared call by call; from realPdf on, a
// QtPrinter takes its place in services() and the result is judged by files, boxes and the log.
class TestPrint : public ToolFixture {
    Q_OBJECT

    frmNote *zNote(const QString &tag, const QString &text)
    {
        // The new note is taken at index 0, so this works only as long as no other note is open.
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setText(text);
        note->setTag(tag);
        return note;
    }

    QString zPdfText(const QString &pdf)
    {
        QProcess p;
        // -layout keeps the horizontal position of the text, which realPdf needs to see the
        // title's indent; "-" sends the text to standard output. An error comes back as ordinary
        // text in place of the pages, so it fails the caller's checks.
        p.start("pdftotext", {"-layout", pdf, "-"});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return "pdftotext failed: " + QString::fromLocal8Bit(p.readAllStandardError());
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QStringList>("calls");
        // The five quoted words of a tag are the note name, title, file path, saved mark and date.
        // Here only the name is filled, so path and title print empty.
        const QString untitled = "\"Note1\" \"\" \"\" \"\" \"\"";
        // 9 + 1 + 40 = 50 characters, with the only space at position 10. It sits right on the
        // limit, and one more 'y' forces a break.
        const QString fifty = QString(9, 'x') + ' ' + QString(40, 'y');
        const QString noSpace = QString(120, 'z');
        QTest::newRow("never saved, no title")
            << untitled << "Milk" << 1 << header("", "") + printed({"Milk"}) + QStringList{"EndDoc"};
        // The note name, the date marker and the saved mark are not printed.
        QTest::newRow("saved, titled, dated")
            << "\"Note1\" \"Shopping\" \"/n/shop.sav\" \"Saved\" \"03/18/96\""
            << "Milk\nBread" << 1
            << header("/n/shop.sav", "Shopping") + printed({"Milk", "Bread"}) + QStringList{"EndDoc"};
        // A space early in the line must not cause a break while the whole line still fits.
        QTest::newRow("50 characters print whole")
            << untitled << fifty << 1 << header("", "") + printed({fifty}) + QStringList{"EndDoc"};
        // The break comes after the last space within the first 50 characters, here the 10th: the
        // pieces are 10 and 41 characters long.
        QTest::newRow("51 characters, one space at 10")
            << untitled << fifty + 'y' << 1
            << header("", "") + printed({QString(9, 'x') + ' ', QString(41, 'y')}) + QStringList{"EndDoc"};
        // The 50th character is itself a space, so the pieces are full: 50, 50 and the remaining
        // 20.
        QTest::newRow("120 characters, spaces every 10")
            << untitled << tenWithSpace(12) << 1
            << header("", "") + printed({tenWithSpace(5), tenWithSpace(5), tenWithSpace(2)}) + QStringList{"EndDoc"};
        // With no space to break at, the line is cut hard at 50. Of 124 characters the pieces are
        // 50, 50 and 24, and the last one fits whole although it holds a space.
        QTest::newRow("no space in the first 50 characters")
            << untitled << noSpace + " end" << 1
            << header("", "") + printed({QString(50, 'z'), QString(50, 'z'), QString(20, 'z') + " end"}) +
                   QStringList{"EndDoc"};
        // A space that ends the piece goes with it; the spaces after it begin the next one.
        QTest::newRow("run of spaces at the break")
            << untitled << QString(49, 'a') + "   b" << 1
            << header("", "") + printed({QString(49, 'a') + ' ', "  b"}) + QStringList{"EndDoc"};
        // Empty text is one empty line, not none.
        QTest::newRow("empty text") << untitled << "" << 1 << header("", "") + printed({""}) + QStringList{"EndDoc"};
        // The line end after "b" opens a fourth, empty line, and that is printed too.
        QTest::newRow("empty lines and a last line end")
            << untitled << "a\n\nb\n"
            << 1 << header("", "") + printed({"a", "", "b", ""}) + QStringList{"EndDoc"};
        // The second copy starts again from the font sizes and follows the first one's EndDoc.
        QTest::newRow("two copies, each a document")
            << "\"Note1\" \"T\" \"/n/t.sav\" \"\" \"\""
            << "x" << 2
            << header("/n/t.sav", "T") + printed({"x"}) + QStringList{"EndDoc"} + header("/n/t.sav", "T") +
                   printed({"x"}) + QStringList{"EndDoc"};
    }
    void layout()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(int, copies);
        QFETCH(QStringList, calls);
        frmNote *note = zNote(tag, text);
        env->dialogs.answerPrint(static_cast<qint16>(copies));
        note->mnuFilePrint_Click();
        QCOMPARE(env->printer.calls, calls);
        // One entry even when two copies are printed: the target is chosen once and both documents
        // go to it.
        QCOMPARE(env->printer.targets, QStringList{"printer Recording"});
        QVERIFY(env->dialogs.shown().at(0).cancelError);
        QVERIFY(!QFile::exists(strTempFile));
        QVERIFY(env->boxes.shown().empty());
        QCOMPARE(note->Tag(), tag); // printing changes nothing of the note
    }

    void toolbarButtonPrints()
    {
        frmNote *note = zNote("\"Note1\" \"\" \"\" \"\" \"\"", "Milk");
        env->dialogs.answerPrint(1);
        QTest::mouseClick(note->findChild<QToolButton *>("tbrNotePrint"), Qt::LeftButton);
        // Eight calls of the header, one line of text and EndDoc.
        QCOMPARE(env->printer.calls.size(), 10);
    }

    void cancelPrintsNothing()
    {
        frmNote *note = zNote("\"Note1\" \"\" \"\" \"\" \"\"", "Milk");
        // The file is planted first so that both writing and deleting it before the dialog is
        // answered would show.
        QVERIFY(TestEnv::writeFile(strTempFile, "left by a crash"));
        env->dialogs.answerCancel();
        note->mnuFilePrint_Click();
        QVERIFY(env->printer.calls.isEmpty());
        QVERIFY(env->printer.targets.isEmpty());
        QCOMPARE(TestEnv::readFile(strTempFile), QByteArray("left by a crash")); // not even written
        QVERIFY(env->boxes.shown().empty());
    }

    // Every way a print fails is reported under "mnuFilePrint", a document begun is ended and
    // the temporary file goes.
    void failures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("nothing to print to")
            << "nothing"
            << "Bad call in 'mnuFilePrint'. Error (482) : No printer and no file was chosen to print to."
            << QStringList();
        // Two copies are asked for, but only one header and one EndDoc are expected: the failure
        // ends the begun document and the second copy is not started.
        QTest::newRow("printer stops in the text") << "midway"
                                                   << "Bad call in 'mnuFilePrint'. Error (482) : The printer stopped."
                                                   << header("", "") + QStringList{"EndDoc"};
        // %1 stands for the temporary file's path, which is known only when the test runs.
        QTest::newRow("temporary file cannot be written")
            << "temp"
            << "Bad call in 'mnuFilePrint'. Error (75) : %1: No such file or directory" << QStringList();
        QTest::newRow("print dialog fails")
            << "dialog"
            << "Bad call in 'mnuFilePrint'. Error (482) : Printer error" << QStringList();
    }
    void failures()
    {
        QFETCH(QString, how);
        QFETCH(QString, report);
        QFETCH(QStringList, calls);
        frmNote *note = zNote("\"Note1\" \"\" \"\" \"\" \"\"", "Milk\nBread");
        if (how == "dialog")
            env->dialogs.answerFailure(482);
        else
            env->dialogs.answerPrint(2);
        env->printer.fail = how == "nothing";
        // The header takes six Print calls, so the seventh is "Milk", the first line of the text.
        // 0 leaves the printer working.
        env->printer.failAtLine = how == "midway" ? 7 : 0;
        if (how == "temp") {
            // The folder "gone" is not created, so opening the file fails with "No such file or
            // directory".
            strTempFile = env->path("gone/~LVTMP.tmp");
            report = report.arg(strTempFile);
        }
        env->boxes.answer(platform::MsgAnswer::Ok);
        note->mnuFilePrint_Click();
        QCOMPARE(env->printer.calls, calls);
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, report);
        QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Lumvik 1.0 - 32 bit"));
        QVERIFY(TestEnv::readFile(strLogFile).contains(report.toUtf8() + "\r\n"));
        QVERIFY(!QFile::exists(strTempFile));
        // In the "temp" row strTempFile names another place, so the name directly in the test
        // folder is checked as well.
        QVERIFY(!QFile::exists(env->path("~LVTMP.tmp")));
    }

    // The real printing surface into a PDF file: two copies one after the other in the one
    // file, and a text longer than a page going on on the next.
    void realPdf()
    {
        // A missing tool fails the test instead of skipping it, so the check cannot drop out
        // unnoticed.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("pdftotext (poppler-utils) is missing: scripts/setup.sh installs it");
        // services() keeps only the address, so the printer has to live until the click below has
        // returned.
        platform::QtPrinter qtPrinter;
        platform::services().printer = &qtPrinter;
        QStringList lines;
        // Eighty lines are meant to overrun one page, so that each copy takes at least two and the
        // file at least four.
        for (int k = 1; k <= 80; ++k)
            lines << QString("line %1 of the note").arg(k);
        frmNote *note = zNote("\"Note1\" \"Shopping\" \"/n/shop.sav\" \"\" \"\"", lines.join('\n'));
        const QString pdf = env->path("out.pdf");
        platform::ScriptedDialogBackend::Answer answer;
        answer.ok = true;
        answer.copies = 2;
        // The first part of the target stays empty and the second names the PDF file to print to.
        answer.printTarget = {{}, pdf};
        env->dialogs.answer(answer);
        note->mnuFilePrint_Click();
        QVERIFY(env->boxes.shown().empty());
        QVERIFY(!QFile::exists(strTempFile));

        // pdftotext ends each page with a form feed, so the empty part after the last one is
        // dropped.
        const QStringList pages = zPdfText(pdf).split('\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size()) + " pages"));
        QStringList text;
        // The path stands once in each copy's header, so counting it counts the copies, however
        // many pages each one takes.
        int copiesBegun = 0;
        for (const QString &page : pages) {
            for (const QString &line : page.split('\n', Qt::SkipEmptyParts)) {
                if (line.trimmed() == "/n/shop.sav")
                    ++copiesBegun;
                else if (line.trimmed() == "Shopping")
                    QVERIFY2(line.startsWith("     "), qPrintable(line)); // the title stands to the right
                else if (!line.trimmed().isEmpty())
                    text << line.trimmed();
            }
        }
        QCOMPARE(copiesBegun, 2);
        // All 160 lines in order: nothing is lost or repeated at a page break or between the
        // copies.
        QCOMPARE(text, lines + lines);
    }

    // A PDF that cannot be written is reported with its reason, and leaves no file behind: not an
    // empty one, nor a cut one, and an older file of that name stays as it was. A FIFO at the name
    // is replaced by the PDF instead of being waited on.
    void pdfThatCannotBeWritten_data()
    {
        // The number of bytes that can be written before the disk counts as full.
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
        // The text has to make a PDF of more than 3000 bytes, or the rows with that much room
        // would not run out of it.
        note->setText(QString("a line of the note\n").repeated(200));
        const QString pdf = env->path("out.pdf");
        if (before == "fifo")
            QVERIFY(plant("pipe", pdf));
        else if (!before.isEmpty())
            QVERIFY(TestEnv::writeFile(pdf, before));
        // The limit is given for out.pdf by name; the log must stay writable, as the report is
        // looked for there below.
        if (room >= 0)
            platform::services().diskWrite = platform::zFullDisk(room, "out.pdf");
        platform::ScriptedDialogBackend::Answer answer;
        answer.ok = true;
        answer.copies = 2;
        answer.printTarget = {{}, pdf};
        env->dialogs.answer(answer);
        const QString report = "Bad call in 'mnuFilePrint'. Error (482) : The file " + pdf +
                               " cannot be written: No space left on device.";
        // The FIFO row is expected to succeed without a box, so no answer is prepared for it.
        if (room >= 0)
            env->boxes.answer(MsgAnswer::Ok);
        note->mnuFilePrint_Click();

        if (room < 0) {
            QVERIFY(env->boxes.shown().empty());
            // A regular file now stands where the FIFO was.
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
        // Listing the whole folder also catches a partial file left under some other name, and the
        // temporary file.
        QCOMPARE(namesIn(env->programFolder()),
                 (QList<QByteArray>{"Lumvik.log"} +
                  (before.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{"out.pdf"})));
    }

    // Without a print module that loads, a print fails as a printer does, with the loader's
    // reason, whether the print dialog or the printer asks for the module first.
    void printModuleThatDoesNotLoad_data()
    {
        QTest::addColumn<bool>("dialog");       // the real print dialog asks first, else the printer
        // Null and empty differ here: null plants no file at all, while an empty array would plant
        // an empty one.
        QTest::addColumn<QByteArray>("module"); // what stands at the module's name; null: nothing
        QTest::addColumn<QString>("reason");
        const QString none = "lumvik-print.so is in none of the folders %1.";
        QTest::newRow("no module, the dialog asks") << true << QByteArray() << none;
        QTest::newRow("no module, the printer asks") << false << QByteArray() << none;
        // What the loader says after the colon depends on the system, so this reason is only the
        // beginning of the message.
        QTest::newRow("not a library") << false << QByteArray("not a library")
                                       << "Cannot load library %1/lumvik-print.so: ";
    }
    void printModuleThatDoesNotLoad()
    {
        QFETCH(bool, dialog);
        QFETCH(QByteArray, module);
        QFETCH(QString, reason);
        const QString folder = env->path("modules");
        QVERIFY(QDir().mkpath(folder));
        if (!module.isNull())
            QVERIFY(TestEnv::writeFile(folder + "/lumvik-print.so", module));
        // Only the test's own folder is searched, so a print module installed elsewhere cannot
        // make the print succeed.
        platform::services().printModuleFolders = {folder};
        platform::QtDialogBackend qtDialogs;
        platform::QtPrinter qtPrinter;
        platform::services().printer = &qtPrinter;
        const QString pdf = env->path("out.pdf");
        if (dialog) {
            // Nothing is scripted for this row: the real dialog backend must fail on the missing
            // module before the printer is reached.
            platform::services().dialogs = &qtDialogs;
        } else {
            platform::ScriptedDialogBackend::Answer answer;
            answer.ok = true;
            answer.printTarget = {{}, pdf};
            env->dialogs.answer(answer);
        }
        env->boxes.answer(MsgAnswer::Ok);
        frmNote *note = zNote("\"Note1\" \"\" \"\" \"\" \"\"", "Milk");
        note->mnuFilePrint_Click();

        const QString report =
            "Bad call in 'mnuFilePrint'. Error (482) : Printing is not available: " + reason.arg(folder);
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        const QString shown = env->boxes.shown().at(0).text;
        // Without a module the whole text is known and must match exactly; for the file that is no
        // library only its beginning can be compared.
        QVERIFY2(module.isNull() ? shown == report : shown.startsWith(report), qPrintable(shown));
        QCOMPARE(TestEnv::logged(), QStringList{shown});
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(strTempFile));
    }
};

// QTEST_MAIN runs the private slots as tests; a slot whose name ends in _data fills the rows for
// the slot of the same name without that ending.
QTEST_MAIN(TestPrint)
#include "tst_print.moc"
