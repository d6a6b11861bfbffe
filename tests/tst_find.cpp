// SPDX-License-Identifier: GPL-3.0-or-later
// Find Notes: its searches, its index following the folder, and its window.
#include "ToolFixture.h"

#include "app/frmTool.h"
#include "collection/FindResults.h"
#include "collection/MarkedLineDelegate.h"
#include "collection/NoteWatch.h"
#include "collection/frmFind.h"
#include "common/WordMatch.h"
#include "note/frmNote.h"
#include "platform/SaveFile.h"

#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <cerrno>

using platform::MsgAnswer;
using namespace Qt::StringLiterals;

namespace {

QByteArray noteBytes(const QByteArray &title, const QByteArray &text)
{
    return "[LUMVIK NOTE]\r\n[HEADER] " + title +
           "\r\n[DATESPECIFIC] \r\n[FONTDATA] \"MS Sans Serif\" \"8\" \"False\" "
           "\"False\"\r\n" +
           text + "\r\n";
}

// The lines of the list as shown, each marked word in brackets.
QStringList lines(const frmFind &find)
{
    QStringList found;
    const QAbstractItemModel *model = find.LBoxFind->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        QString line = index.data().toString();
        const QList<int> marks = index.data(collection::FindResults::MarksRole).value<QList<int>>();
        for (qsizetype k = marks.size() - 2; k >= 0; k -= 2) {
            line.insert(marks[k] + marks[k + 1], QLatin1Char(']'));
            line.insert(marks[k], QLatin1Char('['));
        }
        found << line;
    }
    return found;
}

QStringList searchFor(frmFind &find, const QString &typed)
{
    find.TFind->clear();
    find.TFind->setText(typed);
    return lines(find);
}

QStringList captions()
{
    QStringList found;
    for (frmNote *n : notes())
        found << n->windowTitle();
    return found;
}

std::vector<QWidget *> findWindows() { return platform::services().windows.named(frmFind::kName); }

// A long text line with the word well inside it.
const QByteArray kLongLine = QByteArray("word ").repeated(30) + "needle" + QByteArray(" tail").repeated(30);

// Enough lines that what comes after them is out of a new note's view.
const QByteArray kRows = [] {
    QByteArray rows;
    for (int i = 1; i <= 60; ++i)
        rows += "row " + QByteArray::number(i) + "\r\n";
    return rows;
}();

// The line with its marks in bold, as the list draws it, and where each place of it ends.
qreal xAt(const collection::ResultLine &line, const QFont &font, qsizetype at)
{
    QTextLayout layout(line.text, font);
    QList<QTextLayout::FormatRange> bold;
    for (qsizetype k = 0; k + 1 < line.marks.size(); k += 2) {
        QTextLayout::FormatRange range{int(line.marks[k]), int(line.marks[k + 1]), {}};
        range.format.setFontWeight(QFont::Bold);
        bold << range;
    }
    layout.setFormats(bold);
    layout.beginLayout();
    QTextLine one = layout.createLine();
    one.setLineWidth(1e6);
    layout.endLayout();
    return one.cursorToX(int(at));
}

} // namespace

class TestFind : public ToolFixture {
    Q_OBJECT

private:
    void write(const QString &name, const QByteArray &bytes) { QVERIFY(TestEnv::writeFile(env->path(name), bytes)); }

    // Find Notes from the Extras menu, its notes read.
    frmFind *openFind()
    {
        tool->mnuPopFind->trigger();
        const std::vector<QWidget *> found = findWindows();
        if (found.size() != 1)
            return nullptr;
        auto *find = static_cast<frmFind *>(found.front());
        if (!QTest::qWaitFor([find] { return find->zNotesRead(); }))
            return nullptr;
        return find;
    }

    void makeFolder()
    {
        write("Z-MILKMAN.SAV", noteBytes("Milkman", "Delivers at six"));
        write("Note10.sav", noteBytes("Ten", "one pint of milk"));
        write("Note2.sav", noteBytes("Two", "first line\r\n  milk, two pints  "));
        write("Shopping.sav", noteBytes("Shopping", "Milk\r\nBread\r\nCall the garage about the brakes before Friday"));
        write("untitled.sav", noteBytes("", "buy more milk tomorrow"));
        write("Creme.sav", noteBytes("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                     "e",
                                     "Heat the cream\r\nTop with cre\xCC\x81me fra\xC3\xAE"
                                     "che"));
        write("Office.sav", noteBytes("The o\xEF\xAC\x83"
                                      "ce party",
                                      "Friday at five"));
        write("Long.sav", noteBytes("Long", "short first line\r\n" + kLongLine));
        write("Gasse.sav", noteBytes("Walk", kRows + "down the Hauptstra\xC3\x9F"
                                                     "e at noon"));
        write("Road.sav", noteBytes("Road", "the old STRASSE sign"));
        // Files that hold the words but are no notes, or not of the folder's notes.
        write("plain.sav", "milk and bread, but no note\r\n");
        write("milk.txt", noteBytes("Milk", "milk"));
        write("empty.sav", "");
        // Notes the reader refuses: one that cannot be read, one whose font size is no number.
        write("refused.sav", noteBytes("Milk", "milk"));
        write("badfont.sav",
              "[LUMVIK NOTE]\r\n[HEADER] Milk\r\n[DATESPECIFIC] \r\n[FONTDATA] \"Arial\" \"big\" \"False\" "
              "\"False\"\r\nmilk\r\n");
        const QString refused = env->path("refused.sav");
        platform::services().readFault = [refused](const QString &strFile) { return strFile == refused ? EACCES : 0; };
    }

private slots:
    void searches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList milk{"Z-MILKMAN.SAV - [Milk]man", "Note2.sav - Two - [milk], two pints",
                               "Note10.sav - Ten - one pint of [milk]", "Shopping.sav - Shopping - [Milk]",
                               "untitled.sav - ** No title on note ** - buy more [milk] tomorrow"};
        QTest::newRow("in the title first, then in the text, in file-name order") << "milk" << milk;
        QTest::newRow("any letter case") << "MiLK" << milk;
        QTest::newRow("anywhere in a word")
            << "ilk"
            << QStringList{"Z-MILKMAN.SAV - M[ilk]man", "Note2.sav - Two - m[ilk], two pints",
                           "Note10.sav - Ten - one pint of m[ilk]", "Shopping.sav - Shopping - M[ilk]",
                           "untitled.sav - ** No title on note ** - buy more m[ilk] tomorrow"};
        QTest::newRow("accents aside, precomposed and combining")
            << "creme brulee"
            << QStringList{"Creme.sav - [Cr\u00E8me] [br\u00FBl\u00E9e] - Top with [cre\u0301me] fra\u00EEche"};
        QTest::newRow("accents typed")
            << "CR\u00C8ME"
            << QStringList{"Creme.sav - [Cr\u00E8me] br\u00FBl\u00E9e - Top with [cre\u0301me] fra\u00EEche"};
        QTest::newRow("a ligature as its letters") << "office" << QStringList{"Office.sav - The [o\uFB03ce] party"};
        QTest::newRow("several words, all in the text")
            << "friday garage"
            << QStringList{"Shopping.sav - Shopping - Call the [garage] about the brakes before [Friday]"};
        QTest::newRow("several words, each must be held")
            << "milk bread" << QStringList{"Shopping.sav - Shopping - [Milk]"};
        QTest::newRow("one word in the title, one in the text")
            << "fraiche creme"
            << QStringList{"Creme.sav - [Cr\u00E8me] br\u00FBl\u00E9e - Top with [cre\u0301me] [fra\u00EEche]"};
        QTest::newRow("file-name order where the titles hold as many")
            << "friday"
            << QStringList{"Office.sav - The o\uFB03ce party - [Friday] at five",
                           "Shopping.sav - Shopping - Call the garage about the brakes before [Friday]"};
        QTest::newRow("a long line cut around the word")
            << "needle"
            << QStringList{"Long.sav - Long - \u2026ord word word word word [needle] tail tail tail tail tail tail "
                           "tail tail tail tail\u2026"};
        const QStringList street{u"Gasse.sav - Walk - down the Haupt[stra\u00DFe] at noon"_s,
                                 "Road.sav - Road - the old [STRASSE] sign"};
        QTest::newRow("ss finds \u00DF, \u00DF finds ss") << "strasse" << street;
        QTest::newRow("\u00DF typed") << u"STRA\u00DFE"_s << street;
        QTest::newRow("a word that ends inside \u00DF marks it whole")
            << "strass"
            << QStringList{u"Gasse.sav - Walk - down the Haupt[stra\u00DF]e at noon"_s,
                           "Road.sav - Road - the old [STRASS]E sign"};
        QTest::newRow("in no note") << "zebra" << QStringList{};
        QTest::newRow("punctuation only is no word") << " , ; " << QStringList{};
        QTest::newRow("nothing typed") << "" << QStringList{};
    }
    void searches()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        makeFolder();
        frmFind *find = openFind();
        QVERIFY(find);
        QCOMPARE(searchFor(*find, typed), found);
        // The first line comes selected.
        QCOMPARE(find->LBoxFind->currentIndex().row(), found.isEmpty() ? -1 : 0);
    }

    // A note opened from the list, or brought up again while open, shows the first place of the
    // words in its text, selected.
    void opensAtTheWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("selected");
        QTest::newRow("ss as \u00DF, far down the text")
            << "strasse" << 0 << "1 Walk - Gasse.sav - Saved" << u"stra\u00DFe"_s;
        QTest::newRow("\u00DF as ss") << u"stra\u00DFe"_s << 1 << "1 Road - Road.sav - Saved"
                                      << "STRASSE";
        QTest::newRow("accents aside, the mark with its letter")
            << "creme" << 0 << u"1 Cr\u00E8me br\u00FBl\u00E9e - Creme.sav - Saved"_s << u"cre\u0301me"_s;
        QTest::newRow("any case") << "MILK" << 1 << "1 Two - Note2.sav - Saved"
                                  << "milk";
        QTest::newRow("two words: the first place of either")
            << "friday garage" << 0 << "1 Shopping - Shopping.sav - Saved"
            << "garage";
        QTest::newRow("words in the title alone select nothing")
            << "milkman" << 0 << "1 Milkman - Z-MILKMAN.SAV - Saved"
            << "";
    }
    void opensAtTheWords()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, selected);
        makeFolder();
        frmFind *find = openFind();
        QVERIFY(find);
        searchFor(*find, typed);
        find->LBoxFind->setCurrentIndex(find->LBoxFind->model()->index(row, 0));
        for (const char *time : {"opened", "open already"}) {
            find->PButOpen->click();
            QCOMPARE(captions(), QStringList{caption});
            const frmNote *note = notes().front();
            QVERIFY2(note->TName->zSelectedText() == selected, time);
            QVERIFY2(note->TName->viewport()->rect().contains(note->TName->cursorRect()), time);
            note->TName->zSelect(0, 0);
            note->TName->verticalScrollBar()->setValue(0);
        }
    }

    void aSearchThatFindsNothingSaysSo()
    {
        makeFolder();
        frmFind *find = openFind();
        QVERIFY(find);
        QVERIFY(!find->LNoneFound->isVisible());
        searchFor(*find, "zebra");
        QVERIFY(find->LNoneFound->isVisible());
        QCOMPARE(find->LNoneFound->text(), QStringLiteral("No saved note holds these words."));
        QVERIFY(!find->LBoxFind->isVisible());
        find->PButOpen->click();
        QVERIFY(notes().empty());
        // Words again, or none at all: the list stands in its place again.
        for (const char *typed : {"milk", "zebra", " , ", ""}) {
            searchFor(*find, typed);
            QCOMPARE(find->LNoneFound->isVisible(), qstrcmp(typed, "zebra") == 0);
            QCOMPARE(find->LBoxFind->isVisible(), !find->LNoneFound->isVisible());
        }
    }

    // A row wider than the list gives way before its marked words, so that they stay in view.
    void aLongRowShowsItsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("columns"); // the list's width, in widths of an "x"
        QTest::addColumn<bool>("cut");
        const QString longName = "A-rather-long-file-name-of-a-note.sav - A title of some length - ";
        QTest::newRow("a row that fits stands as it is")
            << "short.sav - Short - the word" << QStringList{"word"} << 80 << false;
        QTest::newRow("a word past the width") << longName + "before the word" << QStringList{"word"} << 30 << true;
        QTest::newRow("words that fit together both stay")
            << longName + "the word and its twin" << QStringList{"word", "twin"} << 30 << true;
        QTest::newRow("a word in view, later ones past the width: as it is")
            << "word.sav - " + longName + longName + "twin" << QStringList{"word", "twin"} << 30 << false;
        QTest::newRow("a word wider than the list: it starts the row")
            << longName + "averyveryverylongwordindeed" << QStringList{"averyveryverylongwordindeed"} << 10 << true;
    }
    void aLongRowShowsItsWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(int, columns);
        QFETCH(bool, cut);
        collection::ResultLine line{text, {}};
        for (const auto &[start, end] : modCommon::zWordPlaces(text, words))
            line.marks << int(start) << int(end - start);
        const QFont font = QApplication::font();
        const qreal width = QFontMetricsF(font).horizontalAdvance(QString(columns, u'x'));
        const collection::ResultLine fitted = collection::zFitLine(line, font, width);
        QCOMPARE(fitted.text.startsWith(u'\u2026'), cut);
        if (!cut) {
            QCOMPARE(fitted.text, line.text);
            QCOMPARE(fitted.marks, line.marks);
            return;
        }
        // The end of the row as it was after the "\u2026", the first word whole and in view
        // where it fits at all, and the words after it that fit.
        QVERIFY(text.endsWith(fitted.text.mid(1)));
        QCOMPARE(fitted.text.mid(fitted.marks[0], fitted.marks[1]), words.first());
        const auto endOf = [&font](const collection::ResultLine &l, qsizetype k) {
            return xAt(l, font, l.marks[k] + l.marks[k + 1]);
        };
        qsizetype last = 0; // the last word in view
        while (last + 3 < fitted.marks.size() && endOf(fitted, last + 2) <= width)
            last += 2;
        QCOMPARE(int(last / 2 + 1), int(words.size()));
        QVERIFY(endOf(fitted, 0) <= width || fitted.marks[0] == 1);
        // No more of the text before them is cut than needed: one character more, and they would not fit.
        if (fitted.marks[0] > 1) {
            collection::ResultLine more{u'\u2026' + text.right(fitted.text.size()), fitted.marks};
            for (qsizetype k = 0; k < more.marks.size(); k += 2)
                ++more.marks[k];
            QVERIFY(endOf(more, last) > width);
        }
    }

    void refusedFilesArePassedOverWithALogLine()
    {
        makeFolder();
        QVERIFY(openFind());
        const QString tail = "; Find Notes passed it over.";
        QCOMPARE(TestEnv::logged(), (QStringList{"The note file '" + env->path("badfont.sav") +
                                                     "' could not be read (Error 13 : Type mismatch)" + tail,
                                                 "The note file '" + env->path("empty.sav") + "' is empty" + tail,
                                                 "The note file '" + env->path("refused.sav") +
                                                     "' could not be read (Error 75 : Permission denied)" + tail}));
    }

    // A file written, changed in place, replaced and removed while the window is open is seen at
    // the next keystroke.
    void theIndexFollowsTheFolder()
    {
        write("a.sav", noteBytes("A", "apple"));
        frmFind *find = openFind();
        QVERIFY(find);
        QCOMPARE(searchFor(*find, "walnut"), QStringList{});
        write("new.sav", noteBytes("New", "walnut"));
        QTRY_COMPARE(searchFor(*find, "walnut"), QStringList{"new.sav - New - [walnut]"});
        write("new.sav", noteBytes("New", "pecan")); // in place: the folder itself does not change
        QTRY_COMPARE(searchFor(*find, "pecan"), QStringList{"new.sav - New - [pecan]"});
        QCOMPARE(searchFor(*find, "walnut"), QStringList{});
        platform::zWriteWholeFile(env->path("new.sav"), noteBytes("New", "hazel")); // replaced, as a save does
        QTRY_COMPARE(searchFor(*find, "hazel"), QStringList{"new.sav - New - [hazel]"});
        write("a.sav", "no note any more\r\n");
        QTRY_COMPARE(searchFor(*find, "apple"), QStringList{});
        QVERIFY(QFile::remove(env->path("new.sav")));
        QTRY_COMPARE(searchFor(*find, "hazel"), QStringList{});
        write("a.sav", noteBytes("A", "apple again"));
        QTRY_COMPARE(searchFor(*find, "apple"), QStringList{"a.sav - A - [apple] again"});
    }

    // Files that change while the notes are read: one written in place after it was read, before
    // its own watch stands, is found by its stamp once the watches are set; one that comes after
    // the folder was listed, by the folder's watch.
    void filesChangedWhileTheNotesAreReadAreSeen()
    {
        write("a.sav", noteBytes("A", "apple"));
        write("b.sav", noteBytes("B", "banana"));
        const QString a = env->path("a.sav");
        const QString b = env->path("b.sav");
        const QString c = env->path("c.sav");
        // One reading thread for so few files, in file-name order: a.sav is read when b.sav is.
        platform::services().readFault = [a, b, c](const QString &strFile) {
            if (strFile == b && !(TestEnv::writeFile(a, noteBytes("A", "apricot and more")) &&
                                  TestEnv::writeFile(c, noteBytes("C", "apricot jam"))))
                return EIO;
            return 0;
        };
        frmFind *find = openFind();
        platform::services().readFault = nullptr;
        QVERIFY(find);
        QTRY_COMPARE(searchFor(*find, "apricot"),
                     (QStringList{"a.sav - A - [apricot] and more", "c.sav - C - [apricot] jam"}));
    }

    // A keystroke that only adds to the search looks among what the one before found; one that
    // takes a letter back, or comes after a change to the folder, looks at every note again.
    void laterKeystrokes()
    {
        makeFolder();
        frmFind *find = openFind();
        QVERIFY(find);
        for (const char *typed : {"b", "br", "bre", "brea"})
            find->TFind->setText(typed);
        QCOMPARE(lines(*find), QStringList{"Shopping.sav - Shopping - [Brea]d"});
        auto *watcher = find->findChild<QFileSystemWatcher *>();
        QVERIFY(watcher);
        QSignalSpy folderChanged(watcher, &QFileSystemWatcher::directoryChanged);
        write("Bakery.sav", noteBytes("Bakery", "fresh bread"));
        QTRY_VERIFY(folderChanged.count() > 0);
        find->TFind->setText("bread");
        QCOMPARE(lines(*find),
                 (QStringList{"Bakery.sav - Bakery - fresh [bread]", "Shopping.sav - Shopping - [Bread]"}));
        find->TFind->setText("b");
        QCOMPARE(lines(*find),
                 (QStringList{"Bakery.sav - [B]akery - fresh [b]read", "Creme.sav - Cr\u00E8me [b]r\u00FBl\u00E9e",
                              "Shopping.sav - Shopping - [B]read",
                              "untitled.sav - ** No title on note ** - [b]uy more milk tomorrow"}));
        find->TFind->setText("bread milk");
        QCOMPARE(lines(*find), QStringList{"Shopping.sav - Shopping - [Milk]"});
    }

    void theWindow()
    {
        makeFolder();
        // Each menu has one entry for the access key F.
        for (QMenu *menu : {tool->mnuPop, tool->mnuOpenPop}) {
            const QList<QAction *> actions = menu->actions();
            QCOMPARE(std::count_if(actions.cbegin(), actions.cend(),
                                   [](QAction *a) { return a->text().contains("&F", Qt::CaseInsensitive); }),
                     1);
        }
        tool->mnuPopFind->trigger();
        QCOMPARE(findWindows().size(), size_t(1));
        auto *find = static_cast<frmFind *>(findWindows().front());
        QCOMPARE(find->windowTitle(), QStringLiteral("Find Notes"));
        QVERIFY(find->isVisible());
        QVERIFY(!find->isModal());
        // The window stands at once, while its notes are read; what is typed meanwhile is searched once they are.
        QVERIFY(find->LReading->isVisible());
        QCOMPARE(find->LReading->text(), QStringLiteral("Reading notes\u2026"));
        QTRY_COMPARE(QApplication::focusWidget(), find->TFind);
        QTest::keyClicks(find->TFind, "milk");
        QTRY_VERIFY(!find->LReading->isVisible());
        QCOMPARE(lines(*find).size(), 5);
        QCOMPARE(find->LBoxFind->currentIndex().row(), 0);

        // Up and Down in the field move in the list; Enter opens the line selected.
        QTest::keyClick(find->TFind, Qt::Key_Down);
        QTest::keyClick(find->TFind, Qt::Key_Down);
        QTest::keyClick(find->TFind, Qt::Key_Up);
        QCOMPARE(find->LBoxFind->currentIndex().row(), 1);
        QTest::keyClick(find->TFind, Qt::Key_Return);
        QCOMPARE(captions(), QStringList{"1 Two - Note2.sav - Saved"});
        // Opened again: the open note is brought to the front, not opened twice.
        find->PButOpen->click();
        QCOMPARE(captions(), QStringList{"1 Two - Note2.sav - Saved"});
        // A double-click opens the line.
        const QRect third = find->LBoxFind->visualRect(find->LBoxFind->model()->index(2, 0));
        // What the window system sends: press, release, then the double-click and its release.
        QTest::mouseClick(find->LBoxFind->viewport(), Qt::LeftButton, {}, third.center());
        QTest::mouseDClick(find->LBoxFind->viewport(), Qt::LeftButton, {}, third.center());
        QTest::mouseRelease(find->LBoxFind->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(captions(), (QStringList{"1 Two - Note2.sav - Saved", "2 Ten - Note10.sav - Saved"}));
        // The window stays for more.
        QVERIFY(find->isVisible());

        // A note whose file went since the search: the reader's own report.
        QVERIFY(QFile::remove(env->path("Shopping.sav")));
        find->LBoxFind->setCurrentIndex(find->LBoxFind->model()->index(3, 0));
        env->boxes.answer(MsgAnswer::Ok);
        find->PButOpen->click();
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QVERIFY2(env->boxes.shown()[0].text.startsWith("Bad call in 'zDoOpen'. Error (53)"),
                 qPrintable(env->boxes.shown()[0].text));
        QCOMPARE(captions().size(), 2);

        // Escape hides it; Find Notes again, from the Open menu too, brings the same window back.
        QTest::keyClick(find->TFind, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        tool->mnuOpenPopFind_Click();
        QCOMPARE(findWindows(), std::vector<QWidget *>{find});
        QVERIFY(find->isVisible());
        QCOMPARE(find->TFind->text(), QStringLiteral("milk"));
        QCOMPARE(find->TFind->selectedText(), QStringLiteral("milk"));
        find->PButClose->click();
        QVERIFY(!find->isVisible());
        tool->mnuPopFind->trigger();
        QCOMPARE(findWindows(), std::vector<QWidget *>{find});

        // Its close box unloads it; the next Find Notes is a new window.
        QPointer<frmFind> closed = find;
        find->close();
        QVERIFY(findWindows().empty());
        QTRY_VERIFY(!closed);
        QVERIFY(openFind());
    }

    // Beyond a few thousand files the folder alone is watched (a watch is one of the few
    // thousand the user has): a file that comes, or one replaced as a save replaces it, is seen
    // all the same, and one written in place once the folder changes.
    void aLargeFolderIsWatchedAsOne()
    {
        for (size_t i = 0; i <= collection::kMostFileWatches; ++i)
            write(QStringLiteral("n%1.sav").arg(i), noteBytes("N", "text"));
        frmFind *find = openFind();
        QVERIFY(find);
        auto *watcher = find->findChild<QFileSystemWatcher *>();
        QVERIFY(watcher);
        QCOMPARE(watcher->directories(), QStringList{env->programFolder()});
        write("new.sav", noteBytes("New", "walnut"));
        QTRY_COMPARE(searchFor(*find, "walnut"), QStringList{"new.sav - New - [walnut]"});
        // By now the watches of 2,001 files would have been set.
        QCOMPARE(watcher->files(), QStringList());
        platform::zWriteWholeFile(env->path("n5.sav"), noteBytes("N", "hazel"));
        QTRY_COMPARE(searchFor(*find, "hazel"), QStringList{"n5.sav - N - [hazel]"});
        write("n7.sav", noteBytes("N", "pecan"));
        write("other.sav", noteBytes("Other", "other"));
        QTRY_COMPARE(searchFor(*find, "pecan"), QStringList{"n7.sav - N - [pecan]"});
    }

    // Hidden, the window gives its watches back; shown again, it finds what changed meanwhile.
    void hiddenItGivesItsWatchesBack()
    {
        write("a.sav", noteBytes("A", "apple"));
        write("b.sav", noteBytes("B", "banana"));
        frmFind *find = openFind();
        QVERIFY(find);
        auto *watcher = find->findChild<QFileSystemWatcher *>();
        QVERIFY(watcher);
        QTRY_COMPARE(watcher->files().size(), 2);
        QTest::keyClick(find->TFind, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        QCOMPARE(watcher->files() + watcher->directories(), QStringList());
        write("a.sav", noteBytes("A", "apricot")); // in place
        write("c.sav", noteBytes("C", "apricot jam"));
        tool->mnuPopFind->trigger();
        QVERIFY(find->isVisible());
        QCOMPARE(watcher->directories(), QStringList{env->programFolder()});
        QTRY_COMPARE(searchFor(*find, "apricot"), (QStringList{"a.sav - A - [apricot]", "c.sav - C - [apricot] jam"}));
        QTRY_COMPARE(watcher->files().size(), 3);
    }

    // The folder moved away and a new one made at the same path: its notes are read anew, the
    // first time Enter is pressed on a line of the old one (which opens nothing and says nothing)
    // or a key is typed. Moved away and none made: it says the notes cannot be read, until one is.
    void aFolderReplacedIsReadAnew()
    {
        write("old.sav", noteBytes("Old", "walnut"));
        frmFind *find = openFind();
        QVERIFY(find);
        QCOMPARE(searchFor(*find, "walnut"), QStringList{"old.sav - Old - [walnut]"});
        const QString folder = env->programFolder();
        QTemporaryDir away;
        QVERIFY(QDir().rename(folder, away.path() + "/first") && QDir().mkpath(folder));
        write("new.sav", noteBytes("New", "walnut too"));
        find->PButOpen->click();
        QVERIFY(notes().empty());
        QTRY_COMPARE(lines(*find), QStringList{"new.sav - New - [walnut] too"});
        QVERIFY(QDir().rename(folder, away.path() + "/second"));
        QCOMPARE(searchFor(*find, "walnut"), QStringList());
        QTRY_VERIFY(find->LReading->text().startsWith("The notes of " + folder + " could not be read (Error 53 : "));
        QVERIFY(QDir().mkpath(folder));
        write("third.sav", noteBytes("Third", "walnut three"));
        searchFor(*find, "walnut");
        QTRY_COMPARE(lines(*find), QStringList{"third.sav - Third - [walnut] three"});
        QVERIFY(!find->LReading->isVisible());
    }

    // Exit closes the window, and a reading still under way ends with it.
    void exitWhileReading()
    {
        for (int i = 0; i < 2000; ++i)
            write(QStringLiteral("n%1.sav").arg(i), noteBytes("N", "text"));
        tool->mnuPopFind->trigger();
        QCOMPARE(findWindows().size(), size_t(1));
        QPointer<QWidget> find = findWindows().front();
        QVERIFY(tool->close());
        QTRY_VERIFY(!find);
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
