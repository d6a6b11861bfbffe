// SPDX-License-Identifier: GPL-3.0-or-later
// modCommon's routines: quoted word lists, the log and error reports, the file dialogs, conversions.
#include "TestFixture.h"

#include "common/Convert.h"
#include "common/Files.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/WordList.h"
#include "common/WordMatch.h"
#include "common/modCommon.h"
#include "platform/QtDialogBackend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalMapper>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QtTest>

using namespace modCommon;
using namespace Qt::StringLiterals;
using platform::ScriptedDialogBackend;

namespace {
// The separator handed to the list routines. They count it wherever it stands, inside the quotes
// as well, which several rows below turn on.
const QString kSep = QStringLiteral(" ");
// A list of five quoted words joined by four separators. Its count is therefore 4, which is also
// the index of its last word.
const QString kNewTag = QStringLiteral("\"Note1\" \"\" \"\" \"\" \"\"");
// What the log writes for the test clock until a test moves it: weekday, date and 24-hour time in
// English.
const QByteArray kStamp = "Monday, March 18, 1996, 14:05:09";
}

// Checks the shared routines by what each call returns and leaves behind: lines in the log file,
// boxes and file dialogs recorded in env. A slot ending in _data fills the table for the slot of
// the same name, which Qt Test then runs once a row. Scripted answers are queued before the call,
// because the box or dialog comes up inside it. The tests beginning with qt put a real
// QtDialogBackend in the services instead and answer its window from a timer.
class TestCommon : public TestFixture {
    Q_OBJECT

private slots:
    // Two kinds of bad index are told apart. An index above the count comes back as a message in
    // place of the word, with nothing logged. An index within the count whose word cannot be taken
    // gives a null string and one line in the log.
    void getWord_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // An empty word between two quotes is an empty string that is not null, so a caller can
        // tell it from a word that could not be taken.
        QTest::addColumn<bool>("emptyResult"); // the null result of a word that cannot be taken
        QTest::addColumn<int>("logged");

        QTest::newRow("first word") << kNewTag << 0 << "Note1" << false << 0;
        QTest::newRow("empty word") << kNewTag << 1 << "" << false << 0;
        QTest::newRow("last empty word") << kNewTag << 4 << "" << false << 0;
        // Five words have the count 4, so index 5 is the first one refused.
        QTest::newRow("past the count gives the range message")
            << kNewTag << 5 << "Invalid wWordIndex (5) in string \"Note1\" \"\" \"\" \"\" \"\"." << false << 0;
        QTest::newRow("outer spaces are ignored, message shows the trimmed list")
            << "  \"a\" \"b\"  " << 2 << "Invalid wWordIndex (2) in string \"a\" \"b\"." << false << 0;
        QTest::newRow("word holding spaces")
            << "\"Note1\" \"All Notes\" \"\" \"\" \"\"" << 1 << "All Notes" << false << 0;
        // The list has six parts by its five spaces, one of them inside "All Notes", so index 5
        // passes the range check. The words end at index 4, so taking it fails and is logged.
        QTest::newRow("spaces inside words raise the count past the last word")
            << "\"Note1\" \"All Notes\" \"\" \"\" \"\"" << 5 << "" << true << 1;
        QTest::newRow("extra spaces between words change no word") << "\"a\"   \"b\"" << 1 << "b" << false << 0;
        QTest::newRow("missing closing quote: earlier words found") << "\"a\" \"b\" \"c" << 1 << "b" << false << 0;
        // Two separators make index 2 valid, but the third word has no closing quote to end it.
        // The row above shows that the words before it can still be read.
        QTest::newRow("missing closing quote: that word fails") << "\"a\" \"b\" \"c" << 2 << "" << true << 1;
        // An empty list has the count 0, so index 0 is within range and fails only when no quote
        // is found. Index 1, in the next row, is already above the count and gets the message.
        QTest::newRow("empty list, index 0 fails") << "" << 0 << "" << true << 1;
        QTest::newRow("empty list, index 1 is out of range")
            << "" << 1 << "Invalid wWordIndex (1) in string ." << false << 0;
        // The opening quote of "b" is the dropped character, so the next word runs between
        // the closing quote of b and the opening quote of c.
        QTest::newRow("the character after a closing quote is dropped unread")
            << "\"a\"\"b\" \"c\"" << 1 << " " << false << 0;
    }
    void getWord()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QFETCH(bool, emptyResult);
        QFETCH(int, logged);
        const QString word = zGetWord(static_cast<qint16>(index), list, kSep);
        QCOMPARE(word, expected);
        // QCOMPARE takes a null and an empty QString as equal, so the line above cannot tell a
        // failed word from an empty one. This check can.
        QCOMPARE(word.isNull(), emptyResult);
        // The number of lines is compared exactly, so the log has to be empty when a row begins.
        QCOMPARE(TestEnv::logLines(strLogFile), logged);
        if (logged)
            QVERIFY(TestEnv::readFile(strLogFile).contains("   Bad call in 'zGetWord'. Error (5) : "));
        // A bad index goes to the log at most; the user is not interrupted by a box.
        QVERIFY(env->boxes.shown().empty());
    }

    // The count is the number of spaces left after trimming, not the number of words. Two words
    // give 1, and a title holding a space gives one more: "Note2" and its four followers have four
    // spaces between them and one in "All Notes", so 5.
    void countWords_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("new tag") << kNewTag << 4;
        QTest::newRow("title with a space") << "\"Note2\" \"All Notes\" \"\" \"\" \"\"" << 5;
        QTest::newRow("outer spaces") << "   \"a\" \"b\"   " << 1;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("only spaces") << "     " << 0;
        // Only spaces are trimmed from the ends. The tabs stay in the list but are not separators,
        // so the single space between the words gives 1.
        QTest::newRow("tabs are not trimmed") << "\t\"a\" \"b\"\t" << 1;
    }
    void countWords()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        QCOMPARE(int(zCountWords(list)), count);
    }

    // The list is rebuilt from index 0 up to its count, each word but the replaced one being read
    // from the old list. An index that the count promises but no word fills is logged and becomes
    // an empty word.
    void replaceWord_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("logged");
        QTest::newRow("title with a space") << kNewTag << 1 << "All Notes"
                                            << "\"Note1\" \"All Notes\" \"\" \"\" \"\"" << 0;
        QTest::newRow("last word") << kNewTag << 4 << "today"
                                   << "\"Note1\" \"\" \"\" \"\" \"today\"" << 0;
        // The count is 5, so indexes 0 to 5 are written. Index 3 takes the new word, index 5 does
        // not exist and logs one line, and the list ends with six words instead of five.
        QTest::newRow("list whose words hold spaces grows") << "\"Note2\" \"All Notes\" \"\" \"\" \"\"" << 3 << "Saved"
                                                            << "\"Note2\" \"All Notes\" \"\" \"Saved\" \"\" \"\"" << 1;
        // Four spaces, two of them inside "a b c", give the count 4 for only three words. Indexes
        // 3 and 4 are missing, hence two log lines and two empty words added at the end.
        QTest::newRow("two spaces in words, two missing indexes") << "\"N\" \"a b c\" \"\"" << 0 << "M"
                                                                  << "\"M\" \"a b c\" \"\" \"\" \"\"" << 2;
        // With the count 0 only index 0 is written, and that is the replaced word. Reading it from
        // the empty list would fail, so the 0 log lines show that the old word is not read.
        QTest::newRow("empty list") << "" << 0 << "x"
                                    << "\"x\"" << 0;
    }
    void replaceWord()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QFETCH(int, logged);
        QCOMPARE(zReplaceWord(static_cast<qint16>(index), word, list, kSep), expected);
        QCOMPARE(TestEnv::logLines(strLogFile), logged);
    }

    // Where typed words stand in a text, as Find Notes and a note's find field select them.
    void wordPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("places");
        QTest::newRow("ss finds \u00DF") << u"Die Stra\u00DFe"_s << "strasse" << QStringList{u"Stra\u00DFe"_s};
        QTest::newRow("\u00DF finds ss in any case")
            << "STRASSE und strasse" << u"Stra\u00DFe"_s << QStringList{"STRASSE", "strasse"};
        QTest::newRow("the capital \u1E9E") << u"GRO\u1E9EE"_s << "grosse" << QStringList{u"GRO\u1E9EE"_s};
        QTest::newRow("a word ending inside \u00DF takes it whole")
            << u"Stra\u00DFe"_s << "stras" << QStringList{u"Stra\u00DF"_s};
        QTest::newRow("a word beginning inside \u00DF takes it whole")
            << u"Stra\u00DFe"_s << "se" << QStringList{u"\u00DFe"_s};
        QTest::newRow("accents aside, typed or not")
            << u"Cr\u00E8me and creme"_s << u"cr\u00E8me"_s << QStringList{u"Cr\u00E8me"_s, "creme"};
        // The e and the accent after it are two code units but one character to the reader, so the
        // place covers four units for three typed letters.
        QTest::newRow("a combining mark goes with its letter")
            << u"cre\u0301me"_s << "cre" << QStringList{u"cre\u0301"_s};
        QTest::newRow("dotted capital I") << u"\u0130stanbul"_s << "istanbul" << QStringList{u"\u0130stanbul"_s};
        QTest::newRow("a ligature's letters") << u"o\uFB03ce"_s << "of" << QStringList{u"o\uFB03"_s};
        // \U0001D400 takes two UTF-16 units and folds to a plain "a", so positions in the folded
        // text and in the original drift apart by one from there on.
        QTest::newRow("beyond the basic plane") << u"\U0001D400bc"_s << "abc" << QStringList{u"\U0001D400bc"_s};
        // In "abc" the word "ab" covers the first two letters and "bc" the last two. They share
        // the b and come back as one place, where two would overlap.
        QTest::newRow("two words, overlaps joined") << "ab abc, cab"
                                                    << "ab bc" << QStringList{"ab", "abc", "ab"};
        QTest::newRow("a gap ends a word") << "milk-man"
                                           << "milk man" << QStringList{"milk", "man"};
        QTest::newRow("in no place") << "zebra"
                                     << "lion" << QStringList{};
    }
    void wordPlaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, places);
        const QStringList words = zSearchWords(typed);
        QStringList found;
        QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, text);
        // Each pair is a start and an end in the original text, the end being one past the last
        // unit, so the length is end minus start.
        for (const auto &[start, end] : zWordPlaces(text, words)) {
            const QString place = text.mid(start, end - start);
            found << place;
            // Whole characters, each place holding one of the words.
            chars.setPosition(start);
            QVERIFY(chars.isAtBoundary());
            chars.setPosition(end);
            QVERIFY(chars.isAtBoundary());
            const QString folded = zFoldText(place);
            QVERIFY2(std::any_of(words.cbegin(), words.cend(), [&](const QString &w) { return folded.contains(w); }),
                     qPrintable(place));
        }
        QCOMPARE(found, places);
    }

    // Starting the log replaces what an earlier run left and writes a header. Each entry after it
    // is appended with the clock's time at that moment.
    void startLogAndEntries()
    {
        // Under a German locale as well: the log is read by support, in English.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A failed QCOMPARE returns from the test at once. The guard puts the old locale back on
        // that path as well, so the tests after this one do not run in German.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QVERIFY(TestEnv::writeFile(strLogFile, "an earlier run\r\n"));
        zStartLog();
        QString text = QStringLiteral("first");
        zWriteLog(text);
        // The caller's string is changed in place: after the call it holds the stamp, three spaces
        // and the text. That is why each entry here has a variable of its own.
        QCOMPARE(text, QString::fromLatin1(kStamp + "   first"));
        // Five seconds past midnight shows the leading zeros, 00:00:05, and the change of weekday
        // and date.
        env->clock.time = QDateTime(QDate(1996, 3, 19), QTime(0, 0, 5));
        QString late = QStringLiteral("after midnight");
        zWriteLog(late);
        env->clock.time = QDateTime(QDate(1996, 3, 19), QTime(23, 59, 59));
        QString evening = QStringLiteral("evening");
        zWriteLog(evening);
        QCOMPARE(TestEnv::readFile(strLogFile), "Logging initialized on " + kStamp + " for Dabbit!\r\n\r\n" + kStamp +
                                                    "   first\r\n"
                                                    "Tuesday, March 19, 1996, 00:00:05   after midnight\r\n"
                                                    "Tuesday, March 19, 1996, 23:59:59   evening\r\n");
    }

    // The two flags work independently, and only -1 switches one on. A value of 1, true by the
    // rules of C++, leaves both the box and the log silent.
    void reportError_data()
    {
        QTest::addColumn<int>("msgBox");
        QTest::addColumn<int>("log");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("log only") << 0 << -1 << false << true;
        QTest::newRow("box only") << -1 << 0 << true << false;
        QTest::newRow("both") << -1 << -1 << true << true;
        QTest::newRow("a flag of 1 switches nothing on") << 1 << 1 << false << false;
    }
    void reportError()
    {
        QFETCH(int, msgBox);
        QFETCH(int, log);
        QFETCH(bool, shown);
        QFETCH(bool, logged);
        platform::services().appTitle = QStringLiteral("Lumvik 1.0 - 32 bit");
        const QString message = QStringLiteral("Bad call in 'zShowHistory'. Error (13) : Type mismatch");
        bool lineWasWrittenBeforeBox = false;
        // Looks for the log file at the moment the box comes up. The file does not exist yet in
        // this test, so finding it would mean that the line was written first.
        env->boxes.onShow = [&](const auto &) { lineWasWrittenBeforeBox = QFile::exists(strLogFile); };
        if (shown)
            env->boxes.answer(platform::MsgAnswer::Ok);
        zReportError(platform::makeFailure(13), QStringLiteral("zShowHistory"), ReportBox(msgBox), ReportLog(log));
        QCOMPARE(env->boxes.shown().size(), size_t(shown ? 1 : 0));
        if (shown) {
            QCOMPARE(env->boxes.shown()[0].text, message);
            QCOMPARE(env->boxes.shown()[0].title, QStringLiteral("Lumvik 1.0 - 32 bit"));
            QCOMPARE(env->boxes.shown()[0].icon, platform::MsgIcon::None);
            QCOMPARE(env->boxes.shown()[0].buttons, platform::MsgButtons::OkOnly);
            // The box comes before the log line, so in the "both" row the file appears only after
            // the box has been answered.
            QVERIFY(!lineWasWrittenBeforeBox);
        }
        QCOMPARE(TestEnv::readFile(strLogFile), logged ? kStamp + "   " + message.toLatin1() + "\r\n" : QByteArray());
    }

    // A handler connected with zWire gets the signal's value, and a failure it throws does not
    // leave the emit. It ends in a box that names the handler by the text given when it was wired.
    void wiredHandlerTakesTheSignalsArgumentsUnderTheGuard()
    {
        QSignalMapper sender;
        int got = 0;
        zWire(&sender, &QSignalMapper::mappedInt, &sender, "Sender_Mapped", [&got](int value) {
            got = value;
            throw platform::makeFailure(13);
        });
        // Queued before the signal is sent, because the box is shown while emit is still running.
        env->boxes.answer(platform::MsgAnswer::Ok);
        emit sender.mappedInt(7);
        QCOMPARE(got, 7);
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown()[0].text, QStringLiteral("Bad call in 'Sender_Mapped'. Error (13) : Type mismatch"));
    }

    // Only zStartLog writes the header. An entry that finds no file creates one and starts it with
    // its own line.
    void deletedLogIsRecreatedWithoutHeader()
    {
        zStartLog();
        QVERIFY(QFile::remove(strLogFile));
        QString text = QStringLiteral("again");
        zWriteLog(text);
        QCOMPARE(TestEnv::readFile(strLogFile), kStamp + "   again\r\n");
    }

    // Losing the log must not stop the program: starting it, writing an entry and reporting an
    // error all return normally when the file cannot be made. The entry's string still gets its
    // stamp.
    void unwritableLogIsIgnored()
    {
        // A path below a regular file cannot be created, even by root.
        const QString blocker = env->path(QStringLiteral("plain"));
        QVERIFY(TestEnv::writeFile(blocker, "x"));
        strLogFile = blocker + QStringLiteral("/Lumvik.log");
        zStartLog();
        QString text = QStringLiteral("lost");
        zWriteLog(text);
        QCOMPARE(text, QString::fromLatin1(kStamp + "   lost"));
        zReportError(platform::makeFailure(53), QStringLiteral("zDoOpen"), ReportBox::None, ReportLog::Written);
        QVERIFY(!QFile::exists(strLogFile));
        QCOMPARE(TestEnv::readFile(blocker), QByteArray("x"));
    }

    // The name is what follows the last slash. Without a slash the result is empty, even for a
    // bare file name, so a caller cannot pass "Note1.sav" and expect it back.
    void getFileFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("full path") << "/home/ann/Notes/Note1.sav"
                                   << "Note1.sav";
        QTest::newRow("ends with the separator") << "/home/ann/Notes/"
                                                 << "";
        QTest::newRow("bare name") << "Note1.sav"
                                   << "";
        QTest::newRow("other separator only") << "C:\\Notes\\Note1.sav"
                                              << "";
        QTest::newRow("name with spaces") << "/tmp/my notes/Shop list.sav"
                                          << "Shop list.sav";
        QTest::newRow("empty") << ""
                               << "";
    }
    void getFileFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(zGetFileFromPath(path), name);
    }

    // The order in which the properties are touched is part of what is checked. Action shows the
    // dialog, so everything it needs is set before it, and the file name comes up once more
    // afterwards for the answer.
    void openDialogSetsPropertiesInOrder()
    {
        platform::CommonDialog dialog;
        QStringList touched;
        dialog.onTouched = [&](const QString &p) { touched << p; };
        env->dialogs.answerFile(QStringLiteral("/notes/a.sav"));
        const QString chosen =
            zShowOpenDialog(dialog, QStringLiteral("Open"), kNoteFilter, 2, QString(), env->programFolder());
        QCOMPARE(chosen, QStringLiteral("/notes/a.sav"));
        // CancelError is missing from this list, unlike the one for saving: opening leaves that
        // property as the dialog's last user set it.
        QCOMPARE(touched,
                 (QStringList{"Filter", "FilterIndex", "filename", "InitDir", "DialogTitle", "Action", "filename"}));
        const ScriptedDialogBackend::Shown &shown = env->dialogs.shown().at(0);
        QCOMPARE(shown.kind, ScriptedDialogBackend::Kind::Open);
        QCOMPARE(shown.title, QStringLiteral("Open"));
        QCOMPARE(shown.filter, kNoteFilter);
        QCOMPARE(int(shown.filterIndex), 2);
        QCOMPARE(shown.initDir, env->programFolder());
    }

    // A cancelled dialog ends in one of two ways, by a failure or by a normal return, depending on
    // CancelError. The caller gets an empty name in both cases.
    void openDialogCancel_data()
    {
        QTest::addColumn<bool>("cancelError");
        QTest::newRow("cancel reported as failure") << true;
        QTest::newRow("cancel returns normally") << false;
    }
    void openDialogCancel()
    {
        QFETCH(bool, cancelError);
        platform::CommonDialog dialog;
        dialog.setCancelError(cancelError); // as a font command may have left it
        env->dialogs.answerCancel();
        QCOMPARE(zShowOpenDialog(dialog, QStringLiteral("Delete"), kNoteFilter, 2, QString(), env->programFolder()),
                 QString());
        // The routine copes with either setting without changing it, so the value is still there
        // for the next command that shares the dialog.
        QCOMPARE(dialog.CancelError(), cancelError);
    }

    // Only a cancel is turned into an empty name when opening. Another failure reaches the caller,
    // and zFailureNumber gives its number, or 0 when nothing was thrown.
    void openDialogPassesOtherFailuresOn()
    {
        platform::CommonDialog dialog;
        env->dialogs.answerFailure(platform::err::InvalidPropertyValue);
        QCOMPARE(zFailureNumber([&] { zShowOpenDialog(dialog, QStringLiteral("Open"), kNoteFilter, 2, {}, {}); }),
                 platform::err::InvalidPropertyValue);
    }

    void saveDialog()
    {
        platform::CommonDialog dialog;
        QStringList touched;
        dialog.onTouched = [&](const QString &p) { touched << p; };
        env->dialogs.answerFile(env->path(QStringLiteral("Typed")));
        // The name comes back without an extension although the .sav filter is set. Adding one is
        // the work of the Qt backend, tested further down, not of this routine.
        QCOMPARE(zShowSaveDialog(dialog, QStringLiteral("Save"), kNoteFilter, 2, QStringLiteral("Note3"),
                                 env->programFolder()),
                 env->path(QStringLiteral("Typed")));
        // CancelError is set first, before the dialog is shown, so that a cancel is reported as a
        // failure and not mistaken for the suggested name.
        QCOMPARE(touched, (QStringList{"CancelError", "Filter", "FilterIndex", "filename", "InitDir", "DialogTitle",
                                       "Action", "filename"}));
        QCOMPARE(env->dialogs.shown().at(0).filename, QStringLiteral("Note3"));
        QVERIFY(env->dialogs.shown().at(0).cancelError);
    }

    // The suggestion was already placed in the file name before the dialog opened. Returning that
    // property after a cancel would give "Note3", and the caller would take it for the user's
    // choice.
    void saveDialogCancelYieldsEmptyDespiteSuggestion()
    {
        platform::CommonDialog dialog;
        env->dialogs.answerCancel();
        QCOMPARE(zShowSaveDialog(dialog, QStringLiteral("Save"), kNoteFilter, 2, QStringLiteral("Note3"), {}),
                 QString());
    }

    // In contrast to opening, a failure other than a cancel is not passed on here. The result is
    // the name the dialog still holds, which is the suggestion.
    void saveDialogIgnoresOtherFailures()
    {
        platform::CommonDialog dialog;
        env->dialogs.answerFailure(platform::err::InvalidPropertyValue);
        QCOMPARE(zShowSaveDialog(dialog, QStringLiteral("Save"), kNoteFilter, 2, QStringLiteral("Note3"), {}),
                 QStringLiteral("Note3"));
    }

    // Text becomes a 16-bit number, with halves rounded to the even neighbour. Failure 6 means a
    // number out of range and 13 a text that is no number; 0 stands for success.
    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("failure");
        QTest::newRow("plain") << "8" << 8 << 0;
        QTest::newRow("spaces around") << "  -12 " << -12 << 0;
        // 10.5 lies midway between 10 and 11 and goes to the even 10, while 11.5 goes to 12.
        // Rounding halves up would give 11 here.
        QTest::newRow("half to even, down") << "10.5" << 10 << 0;
        QTest::newRow("half to even, up") << "11.5" << 12 << 0;
        QTest::newRow("negative half") << "-2.5" << -2 << 0;
        QTest::newRow("not a half") << "10.51" << 11 << 0;
        QTest::newRow("largest") << "32767" << 32767 << 0;
        QTest::newRow("smallest") << "-32768" << -32768 << 0;
        // Rounding comes before the range check: 32767.5 goes to the even 32768, one above the
        // largest value.
        QTest::newRow("rounds into overflow") << "32767.5" << 0 << 6;
        QTest::newRow("overflow") << "40000" << 0 << 6;
        QTest::newRow("empty") << "" << 0 << 13;
        QTest::newRow("word") << "abc" << 0 << 13;
        QTest::newRow("trailing garbage") << "8pt" << 0 << 13;
        QTest::newRow("infinity is no number here") << "inf" << 0 << 13;
    }
    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, failure);
        qint16 v = 0;
        // On a failure the assignment does not take place, so v keeps the 0 it began with. The
        // failing rows expect that 0.
        QCOMPARE(zFailureNumber([&] { v = zCInt(text); }), failure);
        QCOMPARE(int(v), value);
    }

    // The words True and False are taken in any case shown here, and a number is true unless it is
    // zero. Other words fail with 13 and do not count as false.
    void toTruth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("failure");
        QTest::newRow("True") << "True" << true << 0;
        QTest::newRow("False") << "False" << false << 0;
        QTest::newRow("lower case") << "true" << true << 0;
        QTest::newRow("-1") << "-1" << true << 0;
        QTest::newRow("0") << "0" << false << 0;
        // The fraction is compared with zero as it stands. Rounded to a whole number first, 0.5
        // would become 0 and the answer would be false.
        QTest::newRow("fraction") << "0.5" << true << 0;
        QTest::newRow("yes") << "yes" << false << 13;
        QTest::newRow("empty") << "" << false << 13;
    }
    void toTruth()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QFETCH(int, failure);
        bool v = false;
        QCOMPARE(zFailureNumber([&] { v = zCBool(text); }), failure);
        QCOMPARE(v, value);
    }

    void toSingle()
    {
        QCOMPARE(zCSng(QStringLiteral("2205")), 2205.0f);
        QCOMPARE(zCSng(QStringLiteral(" 10.5 ")), 10.5f);
        QCOMPARE(zFailureNumber([] { zCSng(QStringLiteral("x")); }), platform::err::TypeMismatch);
        // 1e300 is a proper number for a double but far above the largest float, about 3.4e38, so
        // it is an overflow and not a type mismatch.
        QCOMPARE(zFailureNumber([] { zCSng(QStringLiteral("1e300")); }), platform::err::Overflow);
    }

    // The filter text holds pairs of a description and its patterns, divided by a bar. Semicolons
    // between patterns become the spaces Qt expects, and spaces around each part are dropped.
    void nameFiltersFromFilterText()
    {
        platform::CommonDialog dialog;
        dialog.setFilter(modCommon::kNoteFilter);
        QCOMPARE(platform::QtDialogBackend::zNameFilters(dialog), (QStringList{"All files (*)", "Save Files (*.sav)"}));
        dialog.setFilter(QStringLiteral(" Text | *.txt;*.log "));
        QCOMPARE(platform::QtDialogBackend::zNameFilters(dialog), QStringList{"Text (*.txt *.log)"});
    }

    // The real file dialog, answered by a queued action as a person would.
    void qtSaveDialog()
    {
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        const QString existing = env->path("Note3.sav");
        QVERIFY(TestEnv::writeFile(existing, "old"));
        QStringList seen;
        // Has to be queued before the dialog is opened: zShowSaveDialog does not return until the
        // dialog closes, and the timer fires in the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            seen << dlg->windowTitle() << dlg->nameFilters().join('|') << dlg->selectedNameFilter()
                 << QDir(dlg->directory()).canonicalPath() << dlg->defaultSuffix()
                 << QString::number(dlg->testOption(QFileDialog::DontConfirmOverwrite))
                 << QString::number(dlg->acceptMode() == QFileDialog::AcceptSave);
            auto *name = dlg->findChild<QLineEdit *>("fileNameEdit");
            if (name)
                name->setText("Note3"); // an existing file once it has its extension: no question of the dialog's own
            // QFileDialog declares accept as protected, so it is called through QDialog, where it
            // is public. The call is virtual and still reaches the file dialog's version.
            static_cast<QDialog *>(dlg)->accept(); // runs the file dialog's own accept
        });
        platform::CommonDialog dialog;
        const QString chosen =
            modCommon::zShowSaveDialog(dialog, "Save", modCommon::kNoteFilter, 2, "Note3", env->programFolder());
        // The empty entry is the default suffix: the dialog is given none, and the extension is
        // added outside it. The two 1s mean that it does not ask before overwriting and that it is
        // a save dialog.
        QCOMPARE(seen, (QStringList{"Save", "All files (*)|Save Files (*.sav)", "Save Files (*.sav)",
                                    QDir(env->programFolder()).canonicalPath(), "", "1", "1"}));
        // "Note3" was typed and Note3.sav comes back. Canonical paths are compared so that a
        // symbolic link in the temporary folder's path makes no difference.
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(existing).canonicalFilePath());
        QCOMPARE(TestEnv::readFile(existing), QByteArray("old"));
    }

    // Notes saved under a name without extension were never found again by the folder scans.
    void qtSaveDialogExtensionRule_data()
    {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("pickFilter"); // chosen in the dialog; empty: the one given
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("indexAfter");
        QTest::newRow("suggested name, .sav filter") << 2 << ""
                                                     << ""
                                                     << "Note1.sav" << 2;
        QTest::newRow("typed name, .sav filter") << 2 << ""
                                                 << "Typed"
                                                 << "Typed.sav" << 2;
        QTest::newRow("own extension kept") << 2 << ""
                                            << "Typed.txt"
                                            << "Typed.txt" << 2;
        // What counts is the filter selected when the dialog is accepted, not the one it was
        // opened with. It starts on .sav, the user changes to all files, and "plain" stays as
        // typed.
        QTest::newRow("all files picked in the dialog") << 2 << "All files (*)"
                                                        << "plain"
                                                        << "plain" << 1;
        QTest::newRow(".sav picked in the dialog") << 1 << "Save Files (*.sav)"
                                                   << "Typed"
                                                   << "Typed.sav" << 2;
    }
    void qtSaveDialogExtensionRule()
    {
        QFETCH(int, filterIndex);
        QFETCH(QString, pickFilter);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(int, indexAfter);
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        QTimer::singleShot(0, this, [&] {
            if (auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                if (!pickFilter.isEmpty())
                    dlg->selectNameFilter(pickFilter);
                if (auto *name = dlg->findChild<QLineEdit *>("fileNameEdit"); name && !typed.isEmpty())
                    name->setText(typed);
                static_cast<QDialog *>(dlg)->accept(); // runs the file dialog's own accept
            }
        });
        platform::CommonDialog dialog;
        const QString path = modCommon::zShowSaveDialog(dialog, "Save", modCommon::kNoteFilter, qint16(filterIndex),
                                                        "Note1", env->programFolder());
        QCOMPARE(QFileInfo(path).fileName(), chosen);
        // The filter picked in the dialog is written back to FilterIndex, which counts from 1: all
        // files is 1 and .sav is 2.
        QCOMPARE(int(dialog.FilterIndex()), indexAfter);
        QVERIFY(QDir(env->programFolder()).isEmpty()); // the dialog writes nothing
    }

    // The real backend has to report a rejected dialog in the way zShowOpenDialog understands.
    // With CancelError on, the cancel must still end as an empty name and not as a failure in the
    // caller.
    void qtOpenDialogCancel()
    {
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        QTimer::singleShot(0, this, [] {
            if (auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        platform::CommonDialog dialog;
        dialog.setCancelError(true);
        QCOMPARE(modCommon::zShowOpenDialog(dialog, "Open", modCommon::kNoteFilter, 2, "", env->programFolder()),
                 QString());
    }
};

// Supplies main with a QApplication, which the real dialogs need. The class has Q_OBJECT and is
// defined in a .cpp file, so its moc file is included after it.
QTEST_MAIN(TestCommon)
#include "tst_common.moc"
