// SPDX-License-Identifier: GPL-3.0-or-later
// Notes that stay where they were put: places, notes reopened after Exit, on top, colours, Ctrl+N,
// the settings window's further choices, starting at log-in, the note toolbar under any style.
#include "ToolFixture.h"

#include "NoteBytes.h"
#include "Notes.h"
#include "app/frmSett.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/NoteLook.h"
#include "note/NoteState.h"
#include "note/frmNote.h"
#include "platform/Autostart.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QToolBar>
#include <QWindow>
#include <QtTest>
#include <cmath>

using namespace modCommon;
using note::NoteColour;

Q_DECLARE_METATYPE(NoteColour)

namespace {

const QByteArray kMilk = notebytes::zNoteFile({.text = {"Milk"}});
const QByteArray kToday = notebytes::zNoteFile({.date = "03/18/96", .text = {"Call home"}});

// The WCAG 2 contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    return p;
}

// A style whose toolbar buttons and separators are far wider than any desktop's.
class WideToolBarStyle : public QProxyStyle {
public:
    WideToolBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ToolBarSeparatorExtent)
            return 16;
        if (metric == PM_ToolBarItemSpacing)
            return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ToolButton)
            s.rwidth() += 14;
        return s;
    }
};

QAction *colourEntry(frmNote *note, NoteColour colour)
{
    return note->mnuCusColour->menu()->findChild<QAction *>(note::zColourRow(colour).name);
}

} // namespace

class TestSticky : public ToolFixture {
    Q_OBJECT

    // A note file of the program folder, opened as Open Note opens it.
    frmNote *reopen(const QString &file)
    {
        const size_t before = notes().size();
        tool->zDoOpen(file);
        return notes().size() > before ? notes().back() : nullptr;
    }
    // Where a note opened now would stand if nothing were kept for it: the next-note place.
    QPoint nextNotePlace() const
    {
        return {platform::zTwipsToPx(tool->lNoteLeft + 100), platform::zTwipsToPx(tool->lNoteTop + 100)};
    }

private slots:
    // Where a note opens, given what became of it since it was last open.
    void placeAtOpen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("moved") << "moved";
        QTest::newRow("resized") << "resized";
        QTest::newRow("moved off every screen") << "off screen";
        QTest::newRow("never placed") << "never placed";
        QTest::newRow("file renamed since") << "renamed";
        QTest::newRow("state file broken") << "broken";
        QTest::newRow("option off") << "option off";
    }
    void placeAtOpen()
    {
        QFETCH(QString, change);
        wNotePlaces = change == "option off" ? 0 : 1;
        QString file = env->path("a.sav");
        const QPoint first = nextNotePlace();
        frmNote *note = open("a.sav", kMilk);
        QVERIFY(note);
        QVERIFY(QTest::qWaitForWindowExposed(note));
        QCOMPARE(note->frameGeometry().topLeft(), first);
        const QSize designed = note->size();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (change == "never placed")
            return;
        if (change == "resized")
            note->resize(500, 350);
        else if (change == "off screen")
            note->move(area.right() + 200, area.bottom() + 100);
        else
            note->move(300, 200);
        QVERIFY(note->close());
        if (change == "renamed") {
            QVERIFY(QFile::rename(file, env->path("b.sav")));
            file = env->path("b.sav");
        } else if (change == "broken") {
            QVERIFY(TestEnv::writeFile(note::zNoteStateFile(file), "[LUMVIK NOTE STATE] 1\nfile /elsewhere\n"));
        }

        const QPoint next = nextNotePlace();
        frmNote *again = reopen(file);
        QVERIFY(again);
        const QRect frame = again->frameGeometry();
        if (change == "moved") {
            QCOMPARE(frame.topLeft(), QPoint(300, 200));
            QCOMPARE(again->size(), designed);
        } else if (change == "resized") {
            QCOMPARE(frame.topLeft(), first);
            QCOMPARE(again->size(), QSize(500, 350));
        } else if (change == "off screen") {
            // Onto the screen, all of it but what its frame takes: the frame is not known until
            // the window shows, as for the toolbar window.
            const QSize margins = frame.size() - again->size();
            QVERIFY(area.contains(frame.topLeft()));
            QVERIFY2(area.adjusted(0, 0, margins.width(), margins.height()).contains(frame), "rescued onto the screen");
            // As near to where it was as the screen allows: in the corner it went past (less a
            // title bar's height the rescue reckons with).
            QVERIFY(frame.right() >= area.right() && frame.bottom() >= area.bottom() - 40);
        } else {
            QCOMPARE(frame.topLeft(), next);
            QCOMPARE(again->size(), designed);
        }
        if (change == "broken")
            QVERIFY2(
                TestEnv::logged().filter(" cannot be read (it is cut short or damaged); it is passed over").size() == 1,
                qPrintable(TestEnv::logged().join('\n')));
        // Nothing is kept about places while the option is off.
        if (change == "option off")
            QVERIFY(!QFile::exists(note::zNoteStateFile(file)));
    }

    // What a state file holds, read back; anything cut short or out of form is no state, so the
    // note opens as if none were kept.
    void stateFileReading_data()
    {
        QTest::addColumn<QByteArray>("fields"); // after the first line and the file's
        QTest::addColumn<bool>("read");
        QTest::newRow("every field") << QByteArray("place 6000 4500 7500 5250\non-top 1\ncolour pink\n") << true;
        QTest::newRow("none: the default state") << QByteArray() << true;
        QTest::newRow("last line not ended") << QByteArray("colour pink") << false;
        QTest::newRow("three numbers for a place") << QByteArray("place 6000 4500 7500\n") << false;
        QTest::newRow("no width") << QByteArray("place 6000 4500 0 5250\n") << false;
        QTest::newRow("on top other than 1") << QByteArray("on-top yes\n") << false;
        QTest::newRow("a colour not offered") << QByteArray("colour purple\n") << false;
        QTest::newRow("fields out of order") << QByteArray("colour pink\non-top 1\n") << false;
        QTest::newRow("a field twice") << QByteArray("on-top 1\non-top 1\n") << false;
    }
    void stateFileReading()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, read);
        const QString file = env->path("a.sav");
        const note::NoteState all{QRect(6000, 4500, 7500, 5250), true, NoteColour::Pink};
        const QByteArray head = note::zWriteNoteState(file, {});
        QCOMPARE(note::zWriteNoteState(file, all), head + "place 6000 4500 7500 5250\non-top 1\ncolour pink\n");
        const std::optional<note::NoteState> state = note::zReadNoteState(head + fields, file);
        QCOMPARE(state.has_value(), read);
        if (read)
            QVERIFY(*state == (fields.isEmpty() ? note::NoteState() : all));
        // The state of another file is none of this one's.
        QVERIFY(!note::zReadNoteState(note::zWriteNoteState(env->path("b.sav"), all), file));
    }

    // Exit notes the open notes that have files; the next start opens them again after its own
    // notes, where they stood, but none twice and none whose file is gone. With the option off it
    // opens none.
    void exitAndTheNextStart_data()
    {
        QTest::addColumn<bool>("places");
        QTest::newRow("option on") << true;
        QTest::newRow("option off") << false;
    }
    void exitAndTheNextStart()
    {
        QFETCH(bool, places);
        const QString kept = places ? "1" : "0";
        env->settings.write("Dabbit", "Settings", "NotePlaces", kept);
        env->settings.write("Dabbit", "Settings", "OpenToday", "1");
        wNotePlaces = places ? 1 : 0;
        frmNote *milk = open("milk.sav", kMilk);
        QVERIFY(open("today.sav", kToday));
        QVERIFY(open("gone.sav", kMilk));
        newNote()->setText("never saved");
        milk->move(300, 200);
        env->boxes.answer(platform::MsgAnswer::No); // the never-saved note asks; its text is let go
        QVERIFY(tool->close());
        QTRY_VERIFY(tool.isNull());
        QVERIFY(notes().empty());
        QVERIFY(QFile::remove(env->path("gone.sav")));

        startTool();
        QStringList files;
        for (frmNote *n : notes())
            files << n->zTagWord(TagWord::FilePath);
        if (!places) {
            QCOMPARE(files, QStringList{env->path("today.sav")});
            QVERIFY(!QFile::exists(note::zReopenListFile()));
            return;
        }
        // Today's note by the start's own scan first, then the others in their order.
        QCOMPARE(files, (QStringList{env->path("today.sav"), env->path("milk.sav")}));
        QCOMPARE(noteAt(1)->frameGeometry().topLeft(), QPoint(300, 200));
        QCOMPARE(TestEnv::logged().filter("gone.sav was open at the last Exit and is gone").size(), 1);
    }

    // On top and the colour come back with the note, whatever NotePlaces says; the note file
    // never changes for them, and a note back to plain keeps nothing.
    void onTopAndColourSurviveCloseAndOpen()
    {
        wNotePlaces = 0;
        frmNote *note = open("a.sav", kMilk);
        QVERIFY(QTest::qWaitForWindowExposed(note));
        note->mnuCusOnTop->trigger();
        colourEntry(note, NoteColour::Pink)->trigger();
        const auto looks = [](frmNote *n) {
            return QStringList{QString::number(n->windowFlags().testFlag(Qt::WindowStaysOnTopHint)),
                               QString::number(n->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)),
                               QString::number(n->mnuCusOnTop->isChecked()),
                               n->TName->palette().color(QPalette::Base).name(),
                               n->TName->palette().color(QPalette::Text).name()};
        };
        QCOMPARE(looks(note), (QStringList{"1", "1", "1", "#f9cce0", "#000000"}));
        // The window stayed shown: taking the flag did not hide it and map it anew.
        QVERIFY(note->isVisible());
        QVERIFY(note->close());

        frmNote *again = reopen(env->path("a.sav"));
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(looks(again), (QStringList{"1", "1", "1", "#f9cce0", "#000000"}));
        QVERIFY(colourEntry(again, NoteColour::Pink)->isChecked());
        QVERIFY(!colourEntry(again, NoteColour::Default)->isChecked());
        QCOMPARE(TestEnv::readFile(env->path("a.sav")), kMilk);

        again->mnuCusOnTop->trigger();
        colourEntry(again, NoteColour::Default)->trigger();
        QVERIFY(!QFile::exists(note::zNoteStateFile(env->path("a.sav"))));
        QVERIFY(again->close());
        frmNote *plain = reopen(env->path("a.sav"));
        QVERIFY(QTest::qWaitForWindowExposed(plain));
        const QPalette palette = QApplication::palette();
        QCOMPARE(looks(plain), (QStringList{"0", "0", "0", palette.color(QPalette::Base).name(),
                                            palette.color(QPalette::Text).name()}));
    }

    // Every colour gives the text 4.5:1 at least, as the text area shows it, under a light and a
    // dark palette; Default is the palette's own.
    void coloursKeepTheirContrast_data()
    {
        QTest::addColumn<NoteColour>("colour");
        QTest::addColumn<bool>("dark");
        for (const note::ColourRow &row : note::kNoteColours)
            for (const bool dark : {false, true})
                QTest::newRow(QStringLiteral("%1, %2 palette").arg(row.word, dark ? "dark" : "light").toLatin1())
                    << row.colour << dark;
    }
    void coloursKeepTheirContrast()
    {
        QFETCH(NoteColour, colour);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        if (dark)
            QApplication::setPalette(darkPalette());
        frmNote *note = newNote();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        colourEntry(note, colour)->trigger();
        const QColor base = note->TName->palette().color(QPalette::Base);
        const QColor text = note->TName->palette().color(QPalette::Text);
        if (colour == NoteColour::Default) {
            QCOMPARE(base, QApplication::palette().color(QPalette::Base));
            QCOMPARE(text, QApplication::palette().color(QPalette::Text));
        } else {
            QCOMPARE(base, QColor(note::zColourRow(colour).rgb));
            QCOMPARE(text, QColor(Qt::black));
        }
        QVERIFY2(contrast(base, text) >= 4.5, qPrintable(QString::number(contrast(base, text))));
        // What the text area paints where there is no text.
        const QImage shown = note->TName->viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 4, shown.height() - 4), base);
    }

    // Ctrl+N is New Note in the toolbar window and in a note, also while the toolbar window is
    // hidden; the new note has the keyboard in its text area.
    void ctrlNMakesANewNote_data()
    {
        QTest::addColumn<QString>("in");
        QTest::newRow("toolbar window") << "tool";
        QTest::newRow("note window") << "note";
        QTest::newRow("note, toolbar window hidden") << "hidden";
    }
    void ctrlNMakesANewNote()
    {
        QFETCH(QString, in);
        QWidget *target = tool;
        if (in != "tool") {
            target = newNote();
            if (in == "hidden")
                tool->hide();
        }
        QVERIFY(QTest::qWaitForWindowActive(target));
        const size_t before = notes().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(notes().size(), before + 1);
        frmNote *made = notes().back();
        QCOMPARE(made->windowTitle(), QString::number(before + 1));
        QTRY_COMPARE(QApplication::focusWidget(), made->TName);
    }

    // The settings window's further check boxes show what is stored and Done stores them; starting
    // at log-in is the autostart entry's presence.
    void settingsWindowStoresTheFurtherChoices()
    {
        wNotePlaces = 1;
        wTrayIcon = 0;
        QStringList seen;
        const auto showAnd = [&](const std::function<void(frmSett &)> &act) {
            zWhenShown<frmSett>(this, [&seen, act](frmSett &sett) {
                seen << QStringLiteral("%1 %2 %3")
                            .arg(sett.CBoxPlaces->isChecked())
                            .arg(sett.CBoxTray->isChecked())
                            .arg(sett.CBoxLogin->isChecked());
                act(sett);
            });
            tool->mnuPopCusSet_Click();
        };
        showAnd([](frmSett &sett) {
            // No tray on this platform: the box says why it cannot be ticked.
            QVERIFY(!sett.CBoxTray->isEnabled());
            QVERIFY(!sett.CBoxTray->toolTip().isEmpty());
            sett.CBoxPlaces->setChecked(false);
            sett.CBoxLogin->setChecked(true);
            sett.PButDone->click();
        });
        QCOMPARE(int(wNotePlaces), 0);
        QCOMPARE(env->settings.read("Dabbit", "Settings", "NotePlaces"), "0");
        QCOMPARE(env->settings.read("Dabbit", "Settings", "TrayIcon"), "0");
        const QByteArray entry = TestEnv::readFile(platform::zAutostartFile());
        QVERIFY2(entry.contains("\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) + " %F\n"),
                 entry.constData());
        QVERIFY(entry.contains("\nType=Application\n"));
        QVERIFY(entry.contains("\nName=Lumvik\n"));

        // A fresh window reads the entry's presence; unticked, the entry goes.
        showAnd([](frmSett &sett) { sett.close(); });
        showAnd([](frmSett &sett) {
            sett.CBoxLogin->setChecked(false);
            sett.PButDone->click();
        });
        QCOMPARE(seen, (QStringList{"1 0 0", "0 0 1", "0 0 1"}));
        QVERIFY(!QFile::exists(platform::zAutostartFile()));
    }

    // The autostart entry starts the program that runs, by a path quoted as desktop entries
    // quote, and desktop-file-validate takes it.
    void autostartEntryQuotesTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << "/opt/lumvik/lumvik" << QByteArray("/opt/lumvik/lumvik");
        QTest::newRow("space") << "/home/a b/lumvik" << QByteArray("\"/home/a b/lumvik\"");
        QTest::newRow("percent, a field code otherwise") << "/home/100%/lumvik" << QByteArray("/home/100%%/lumvik");
        QTest::newRow("quote and backslash")
            << "/x/it's \"q\"\\/lumvik" << QByteArray("\"/x/it's \\\\\"q\\\\\"\\\\\\\\/lumvik\"");
        QTest::newRow("dollar and backquote") << "/x/$HOME`/lumvik" << QByteArray("\"/x/\\\\$HOME\\\\`/lumvik\"");
    }
    void autostartEntryQuotesTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, exec);
        const QByteArray entry = platform::zAutostartEntry(program);
        QByteArrayList execs;
        for (const QByteArray &line : entry.split('\n'))
            if (line.startsWith("Exec="))
                execs << line;
        // The program's own line, then the New Note action's.
        QCOMPARE(execs, (QByteArrayList{"Exec=" + exec + " %F", "Exec=" + exec + " --new"}));
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath("org.lumvik.Lumvik.desktop");
        QVERIFY(TestEnv::writeFile(file, entry));
        QProcess run;
        run.start(validate, {file});
        QVERIFY(run.waitForFinished());
        QVERIFY2(run.exitCode() == 0, run.readAllStandardOutput().constData());
    }

    // The note's toolbar shows all seven pictures at the note's designed width, under every
    // style there is and one with far wider buttons, also when the style changes under a note.
    void toolbarShowsEveryPicture_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("later");
        for (const QString &key : QStyleFactory::keys())
            QTest::newRow(qPrintable(key)) << key << false;
        QTest::newRow("wide buttons") << "wide" << false;
        QTest::newRow("wide buttons, after the note opened") << "wide" << true;
    }
    void toolbarShowsEveryPicture()
    {
        QFETCH(QString, style);
        QFETCH(bool, later);
        const QString before = QApplication::style()->name();
        const auto restore = qScopeGuard([&before] { QApplication::setStyle(before); });
        const auto useStyle = [&style] {
            if (style == "wide")
                QApplication::setStyle(new WideToolBarStyle);
            else
                QApplication::setStyle(style);
        };
        if (!later)
            useStyle();
        frmNote *note = newNote();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        if (later)
            useStyle();
        QCOMPARE(note->width(), platform::zTwipsToPx(3630));
        const QStringList keys{"tbrNotePrint", "tbrNoteSave",  "tbrNoteSaveAs", "tbrNoteCut",
                               "tbrNoteCopy",  "tbrNotePaste", "tbrNoteFont"};
        const auto inView = [note, &keys] {
            QStringList shown;
            for (const QString &key : keys)
                if (auto *button = note->TBarNote->findChild<QWidget *>(key);
                    button && button->isVisible() && note->TBarNote->rect().contains(button->geometry()))
                    shown << key;
            return shown;
        };
        QTRY_COMPARE(inView(), keys);
        for (const QString &key : keys)
            QVERIFY(note->TBarNote->findChild<QWidget *>(key)->width() >= note->TBarNote->iconSize().width());
    }
};

QTEST_MAIN(TestSticky)
#include "tst_sticky.moc"
