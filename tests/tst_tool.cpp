// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar window: start-up, its place and settings, its pictures' keys and its menus.
#include "TestFixture.h"

#include "Notes.h"
#include "app/frmSett.h"
#include "app/frmTool.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"
#include "platform/System.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

using namespace modCommon;
using platform::MsgAnswer;

namespace {
using platform::RecordingStore;

// The action that opens a submenu belongs to the parent menu, yet the submenu also names it as its
// menuAction. Skipping a menu whose own action this is leaves the menu the entry is listed in, so
// the entry for "&Open" gives "mnuPop". The first match is returned, and an entry in no menu gives
// an empty string.
QString menuOf(const QAction *action)
{
    for (QObject *o : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(o); menu && menu->menuAction() != action)
            return menu->objectName();
    return QString();
}
}

// Qt Test runs each private slot as a test of its own and feeds it the rows of the slot with the
// same name plus "_data". Every test makes its own frmTool after it has prepared the stored
// settings and the program folder, because the constructor is what reads them. The windows are
// held in QPointer since a closed toolbar deletes itself, and the pointer then reads null instead
// of dangling.
class TestTool : public TestFixture {
    Q_OBJECT

private slots:
    void startupWithEmptyStore()
    {
        // A log of an earlier run is put in place first. The exact comparison of the log further
        // down then shows that start-up begins the file anew and does not append to it.
        QVERIFY(TestEnv::writeFile(env->path("Lumvik.log"), "the last run\r\n"));
        QPointer<frmTool> tool = new frmTool;
        QCOMPARE(tool->windowTitle(), QStringLiteral("Lumvik - 1.0"));
        QCOMPARE(platform::services().appTitle, QStringLiteral("Lumvik 1.0 - 32 bit"));
        QCOMPARE(tool->geometry(), QRect(181, 147, 178, 60)); // 2715,2205 and 2670 x 900 twips
        // Notes are placed relative to the toolbar window: 1200 twips below its top and 300 to the
        // right of its left edge. With the designed top of 2205 that gives the 3405 checked below.
        QCOMPARE(tool->lNoteTop, platform::zWinTop(tool) + 1200);
        QCOMPARE(tool->lNoteLeft, platform::zWinLeft(tool) + 300);
        QCOMPARE(tool->lNoteTop, 3405);
        QCOMPARE(strLogFile, env->path("Lumvik.log"));
        QCOMPARE(strTempFile, env->path("~LVTMP.tmp"));
        // The whole file is compared, date, time and user name included, so this holds only while
        // the clock and the user's name are fixed for the test.
        QCOMPARE(TestEnv::readFile(strLogFile),
                 QByteArray("Logging initialized on Monday, March 18, 1996, 14:05:09 for Dabbit!\r\n\r\n"));
        QCOMPARE(strFontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(int(wFontSize), 8);
        QCOMPARE(int(wNoteCount), 0);
        QCOMPARE(platform::services().windows.count(), 1);

        // The expected places are relative to FrameTool, the parent of all five pictures. The
        // designed places of Custom and Open overlap New Note and Exit, for instance x 24 to 60
        // over x 8 to 44, which does no harm while those two are hidden and disabled.
        struct Pic {
            QToolButton *box;
            QRect at;
            const char *tag;
            bool shown;
        };
        for (const Pic &p : {Pic{tool->PicNew, {8, 16, 36, 36}, "New Note", true},
                             Pic{tool->PicExtras, {64, 16, 36, 36}, "Extras", true},
                             Pic{tool->PicExit, {120, 16, 36, 36}, "Exit", true},
                             Pic{tool->PicCustom, {24, 8, 36, 36}, "Custom Settings", false},
                             Pic{tool->PicOpen, {104, 16, 36, 36}, "Open", false}}) {
            QCOMPARE(p.box->geometry(), p.at);
            QCOMPARE(p.box->property("Tag").toString(), QString::fromLatin1(p.tag));
            // The toolbar is not shown in this test, so isVisible would be false for every
            // picture. isVisibleTo tells whether the picture would appear once the window does.
            QCOMPARE(p.box->isVisibleTo(tool), p.shown);
            QCOMPARE(p.box->isEnabled(), p.shown);
            QCOMPARE(p.box->parentWidget(), tool->FrameTool);
        }
        QCOMPARE(tool->FrameTool->geometry(), QRect(8, 0, 161, 57));
        // An empty store is an ordinary first start and must not lead to any message box.
        QVERIFY(env->boxes.shown().empty());
    }

    // Runs the program twice over the same store: the first window is moved and closed, and the
    // second must start where the first one stood.
    void shutdownStoresPlaceAndNextStartUsesIt()
    {
        // A recording store takes the place of the configured one so that the exact writes and
        // their order can be compared. It has to be set before the window is made, since start-up
        // already reads from it.
        RecordingStore store;
        platform::services().settings = &store;
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        // 3000 and 1500 twips are 200 and 100 pixels at 15 twips to the pixel. Whole pixels come
        // back from the window unchanged, where a value between two pixels would be rounded and
        // fail the comparison.
        platform::zSetWinTop(tool, 3000);
        platform::zSetWinLeft(tool, 1500);
        QSignalSpy unloaded(tool.data(), &frmTool::unloaded);
        tool->PicNew_Click();
        tool->PicNew_Click();
        QVERIFY(tool->close());
        // Closing the toolbar takes the two open notes along and still emits unloaded a single
        // time.
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(platform::services().windows.count(), 0); // both notes went first
        QCOMPARE(store.writes, (QStringList{"Dabbit/Boot/Top=3000", "Dabbit/Boot/Left=1500"}));
        // The window is not yet deleted when close returns. QTRY_VERIFY keeps the event loop
        // turning until the deletion has happened.
        QTRY_VERIFY(tool.isNull());

        QPointer<frmTool> again = new frmTool;
        QCOMPARE(platform::zWinTop(again), 3000);
        QCOMPARE(platform::zWinLeft(again), 1500);
        // The place for notes is worked out from the loaded place, not from the designed one: 3000
        // + 1200 and 1500 + 300.
        QCOMPARE(again->lNoteTop, 4200);
        QCOMPARE(again->lNoteLeft, 1800);
    }

    // Exit writes the place only when the store holds another; whatever it did, the store then
    // holds the place the window stands at.
    void exitStoresOnlyAChangedPlace_data()
    {
        QTest::addColumn<QStringList>("stored");    // Boot keys before the start
        QTest::addColumn<QStringList>("meanwhile"); // Boot keys another copy stores while this one runs
        QTest::addColumn<bool>("writes");
        // Both values are whole pixels and on the screen, so a window started from them stands
        // exactly there and has nothing new to store.
        const QStringList place{"Top=3000", "Left=1500"};
        QTest::newRow("not moved since the start") << place << QStringList{} << false;
        QTest::newRow("first run: nothing stored yet") << QStringList{} << QStringList{} << true;
        // 2205 is the designed top, so the window stands just where the store says as far as Top
        // goes. The missing Left alone is reason enough to write, and then both keys are written.
        QTest::newRow("only Top stored") << QStringList{"Top=2205"} << QStringList{} << true;
        QTest::newRow("damaged Left is mended") << QStringList{"Top=2205", "Left=abc"} << QStringList{} << true;
        // 60000 twips are 4000 pixels down. The window is brought back onto the screen, so its
        // place no longer matches the stored one and Exit has to write the new one.
        QTest::newRow("rescued from beyond every screen")
            << QStringList{"Top=60000", "Left=1500"} << QStringList{} << true;
        // The window still stands where it started, but the store has changed under it. Exit must
        // therefore compare with what the store holds at that moment, not with what was loaded at
        // the start.
        QTest::newRow("another copy stored its place meanwhile") << place << QStringList{"Top=4500"} << true;
    }
    void exitStoresOnlyAChangedPlace()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, meanwhile);
        QFETCH(bool, writes);
        // Splits an entry such as "Top=3000" at its first equals sign: the part before is the key,
        // and everything after it is the value.
        const auto store = [this](const QStringList &entries) {
            for (const QString &entry : entries)
                env->settings.write("Dabbit", "Boot", entry.section('=', 0, 0), entry.section('=', 1));
        };
        store(stored);
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        store(meanwhile);
        // The entries stored by the test itself are recorded too. Clearing the list here leaves
        // only what Exit writes.
        env->settings.writes.clear();
        // The place is asked of the window, not taken from the row, because a rescued or mended
        // start puts it elsewhere. It has to be read before close, after which the window may be
        // gone.
        const QString top = QString::number(platform::zWinTop(tool));
        const QString left = QString::number(platform::zWinLeft(tool));
        QVERIFY(tool->close());
        const QStringList place{"Dabbit/Boot/Top=" + top, "Dabbit/Boot/Left=" + left};
        // Top and Left are written together or not at all, even if only one of them differs.
        QCOMPARE(env->settings.writes, writes ? place : QStringList());
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Top"), top);
        QCOMPARE(env->settings.read("Dabbit", "Boot", "Left"), left);
    }

    // A stored place on a screen stands exactly; one beyond every screen comes back onto the primary one.
    void storedPlaceIsKeptOnScreen_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on screen") << "3000"
                                   << "1500" << true;
        // 8985 and 11985 twips are pixel 599 and pixel 799, the last ones of a screen of 800 by
        // 600. One visible pixel gives nothing to take hold of, so this counts as off the screen.
        QTest::newRow("only the last pixel on screen") << "8985"
                                                       << "11985" << false;
        QTest::newRow("monitor to the right unplugged") << "3000"
                                                        << "40000" << false;
        QTest::newRow("below a smaller screen") << "60000"
                                                << "1500" << false;
        // Negative places are valid numbers and load as such; -30000 twips are 2000 pixels left of
        // and above the origin. It is the look at the screens that turns them down, not the
        // conversion.
        QTest::newRow("above and left of every screen") << "-30000"
                                                        << "-30000" << false;
    }
    void storedPlaceIsKeptOnScreen()
    {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(bool, kept);
        // The place is stored before the window is made, since the constructor both loads it and
        // checks it against the screens.
        env->settings.write("Dabbit", "Boot", "Top", top);
        env->settings.write("Dabbit", "Boot", "Left", left);
        QPointer<frmTool> tool = new frmTool;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (kept) {
            QCOMPARE(platform::zWinTop(tool), top.toInt());
            QCOMPARE(platform::zWinLeft(tool), left.toInt());
        } else {
            // Only the result is fixed here: the whole frame lies within the primary screen's
            // usable area. Where exactly a rescued window lands is left to
            // toolbarPlaceIsRescuedUnlessItCanBeUsed.
            QVERIFY2(area.contains(tool->frameGeometry()), "rescued onto the primary screen, whole");
        }
        // The notes follow the window wherever it ended up.
        QCOMPARE(tool->lNoteTop, platform::zWinTop(tool) + 1200);
        QCOMPARE(tool->lNoteLeft, platform::zWinLeft(tool) + 300);
    }

    // Notes step down and right while they fit; the first that would cross the bottom or right
    // edge starts again at the first note place below the toolbar window.
    void notesPastTheScreenEdgeStartAgainBelowTheToolbar()
    {
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Each new note first moves the place on by 100 twips both ways and then uses it. The
        // first note therefore stands 400 right of and 1300 below the window's corner, not 300 and
        // 1200, and a wrap must come back to that same point.
        const QPoint first(platform::zWinLeft(tool) + 400, platform::zWinTop(tool) + 1300);
        int wraps = 0;
        QPoint last(tool->lNoteLeft, tool->lNoteTop);
        // Sixty steps of 100 twips make 400 pixels. Starting some 227 pixels down, the row of
        // notes passes the bottom of a screen 600 pixels high well before the loop ends.
        for (int i = 0; i < 60; ++i) {
            tool->PicNew_Click();
            frmNote *note = noteAt(i);
            const QPoint place(tool->lNoteLeft, tool->lNoteTop);
            QCOMPARE(note->frameGeometry().topLeft(),
                     QPoint(platform::zTwipsToPx(place.x()), platform::zTwipsToPx(place.y())));
            QVERIFY2(area.contains(note->frameGeometry()), qPrintable(QStringLiteral("note %1 off screen").arg(i + 1)));
            // A place that is not one step on from the last can only be a fresh start, so it must
            // equal the first place exactly. After a wrap the steps are counted on from there.
            if (place != last + QPoint(100, 100)) {
                QCOMPARE(place, first);
                ++wraps;
            }
            last = place;
        }
        // Without this the test would also pass on a screen so large that no note ever reached an
        // edge, and the wrap would go untested.
        QVERIFY(wraps >= 1);
        QCOMPARE(int(wNoteCount), 60); // the numbers go on
    }

    // Two start-up steps are made to fail in one run, a font size that is no number and a log that
    // cannot be created. The steps and keys around them must still take effect, and the person
    // must not be asked anything.
    void startupGoesOnPastAFailingStep()
    {
        env->settings.write("Dabbit", "Fonts", "Size", "big");
        env->settings.write("Dabbit", "Fonts", "Name", "Serif");
        env->settings.write("Dabbit", "Boot", "Left", "1500");
        // No log can be made below a regular file, even by root.
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        // Start-up takes the log's folder from here, so it has to be changed before the window is
        // made.
        platform::services().programFolder = env->path("plain");
        QPointer<frmTool> tool = new frmTool;
        QCOMPARE(tool->windowTitle(), QStringLiteral("Lumvik - 1.0"));
        QCOMPARE(platform::zWinLeft(tool), 1500);
        QCOMPARE(strFontName, QStringLiteral("Serif")); // the keys after a damaged one still load
        QCOMPARE(int(wFontSize), 8);
        QCOMPARE(tool->lNoteLeft, 1800);
        QVERIFY(env->boxes.shown().empty());
    }

    // Each stored value that cannot be converted takes its own default; the others load.
    void getSets_data()
    {
        QTest::addColumn<QStringList>("stored"); // section/key=value
        // The bar after the font name separates it from the numbers, since the name may hold
        // spaces itself. True loads as -1 for the font's bold and italic, while the choices for
        // today's notes and for saving load as the 1 that is stored.
        QTest::addColumn<QString>("loaded"); // top left size name bold italic openToday beepToday custom open autoSave
        const QString designed = "2205 2715 ";
        QTest::newRow("empty store") << QStringList{} << designed + "8 MS Sans Serif|0 0 0 0 0 0 0";
        QTest::newRow("every key") << QStringList{"Boot/Top=3000",        "Boot/Left=1500",
                                                  "Fonts/Size=12",        "Fonts/Name=DejaVu Sans",
                                                  "Fonts/Bold=True",      "Fonts/Italic=False",
                                                  "Settings/OpenToday=1", "Settings/BeepToday=1",
                                                  "Icons/Custom=-1",      "Icons/Open=-1",
                                                  "Settings/AutoSave=1"}
                                   << "3000 1500 12 DejaVu Sans|-1 0 1 1 -1 -1 1";
        QTest::newRow("damaged Top: the window stays, the rest loads")
            << QStringList{"Boot/Top=abc",    "Boot/Left=1500",       "Fonts/Size=12",        "Fonts/Name=Serif",
                           "Fonts/Bold=True", "Settings/OpenToday=1", "Settings/BeepToday=1", "Icons/Open=-1"}
            << "2205 1500 12 Serif|-1 0 1 1 0 -1 0";
        // 1e30 reads as a number but is far too large for a window's place, so the conversion
        // fails just as it does for a word. OpenToday, stored beside it, must still load.
        QTest::newRow("Top out of any screen's range")
            << QStringList{"Boot/Top=1e30", "Settings/OpenToday=1"} << designed + "8 MS Sans Serif|0 0 1 0 0 0 0";
        QTest::newRow("size 0 is refused by the text area")
            << QStringList{"Fonts/Size=0", "Fonts/Italic=1"} << designed + "8 MS Sans Serif|0 -1 0 0 0 0 0";
        QTest::newRow("size 3000 likewise")
            << QStringList{"Fonts/Size=3000"} << designed + "8 MS Sans Serif|0 0 0 0 0 0 0";
        // 40000 lies above 32767, the most a signed 16-bit integer holds, whereas the 3000 of the
        // row before fits and is turned down later. Both end at the default of 8, and Bold still
        // loads.
        QTest::newRow("size 40000 overflows")
            << QStringList{"Fonts/Size=40000", "Fonts/Bold=-1"} << designed + "8 MS Sans Serif|-1 0 0 0 0 0 0";
        // 10.5 lies midway between two whole numbers and goes to the even one, 10. Ordinary
        // rounding would give 11.
        QTest::newRow("size rounds half to even")
            << QStringList{"Fonts/Size=10.5"} << designed + "10 MS Sans Serif|0 0 0 0 0 0 0";
        QTest::newRow("damaged Bold and OpenToday")
            << QStringList{"Fonts/Bold=maybe", "Fonts/Italic=True", "Settings/OpenToday=yes", "Settings/BeepToday=1",
                           "Icons/Custom=-1"}
            << designed + "8 MS Sans Serif|0 -1 0 1 -1 0 0";
    }
    // Stores the entries of the row, starts the toolbar and joins everything it loaded into one
    // line, so that a key which disturbs another shows up in the same comparison.
    void getSets()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, loaded);
        for (const QString &entry : stored) {
            // An entry such as "Fonts/Name=DejaVu Sans" is split at the equals sign first and then
            // at the slash, which gives the section Fonts, the key Name and the value with its
            // space intact.
            const QString path = entry.section('=', 0, 0);
            env->settings.write("Dabbit", path.section('/', 0, 0), path.section('/', 1), entry.section('=', 1));
        }
        QPointer<frmTool> tool = new frmTool;
        const QString got = QStringLiteral("%1 %2 %3 %4|%5 %6 %7 %8 %9 %10 %11")
                                .arg(platform::zWinTop(tool))
                                .arg(platform::zWinLeft(tool))
                                .arg(wFontSize)
                                .arg(strFontName)
                                .arg(wFontBold)
                                .arg(wFontItalic)
                                .arg(wOpenToday)
                                .arg(wBeepToday)
                                .arg(wCustomIcon)
                                .arg(wOpenIcon)
                                .arg(wAutoSave);
        QCOMPARE(got, loaded);
        // The default font loaded is one every new note takes.
        tool->PicNew_Click();
        QCOMPARE(platform::services().windows.named("frmNote").size(), size_t(1));
    }

    // Goes through three showings of the settings window: Done with nothing changed, the close box
    // after changes, and Done after changes. What each showing starts with is collected in seen
    // and compared at the end.
    void settingsWindow()
    {
        RecordingStore store;
        platform::services().settings = &store;
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        // Set in memory only, after start-up. The window must take its state from the running
        // program, so the box is ticked although the store says nothing of it.
        wOpenToday = 1;
        QStringList seen;
        const auto showAnd = [&](const std::function<void(frmSett &)> &act) {
            // The action is registered before the menu entry is triggered, because it has to run
            // while the window is up; by the time trigger returns, it has. The action is captured
            // by value since it is called later, from inside that showing.
            zWhenShown<frmSett>(this, [&seen, act](frmSett &sett) {
                seen << QStringLiteral("%1 %2").arg(sett.CBoxToday->isChecked()).arg(sett.CBoxBeep->isChecked());
                act(sett);
            });
            tool->mnuPopCusSet->trigger();
        };

        // Done stores both keys even when nothing changed, and hides the window.
        QPointer<frmSett> first;
        showAnd([&first](frmSett &sett) {
            first = &sett;
            sett.PButDone->click();
        });
        QCOMPARE(seen, QStringList{"1 0"});
        // These follow the two start-up choices in every Done, in this order. The log-in box adds
        // no key here.
        const QStringList further{"Dabbit/Settings/AutoSave=0", "Dabbit/Settings/NotePlaces=0",
                                  "Dabbit/Settings/TrayIcon=0"};
        QCOMPARE(store.writes, QStringList({"Dabbit/Settings/OpenToday=1", "Dabbit/Settings/BeepToday=0"}) + further);
        QVERIFY(first);
        QVERIFY(first->isHidden());
        QCOMPARE(platform::services().windows.named("frmSett").size(), size_t(1));
        QCOMPARE(first->windowTitle(), QStringLiteral("Settings"));
        // 3495,3795 and 3165 x 1830 twips, a row of 360 taller for each of the four further check
        // boxes, and as much wider as their texts need; the first two keep their designed places.
        QCOMPARE(first->geometry().topLeft(), QPoint(233, 253));
        // 1830 twips are 122 pixels and a row of 360 twips is 24, so the height is 122 + 96 = 218.
        // The button moves down by the same 96 pixels, from 88 to 184.
        QCOMPARE(first->height(), 122 + 4 * 24);
        QVERIFY(first->width() >= 211);
        const QCheckBox *boxes[] = {first->CBoxToday,  first->CBoxBeep, first->CBoxAutoSave,
                                    first->CBoxPlaces, first->CBoxTray, first->CBoxLogin};
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(boxes[row]->geometry().topLeft(), QPoint(8, 8 + 24 * row));
            QCOMPARE(boxes[row]->height(), 17);
            // Nothing lacking means that the text fits the box. With the first check on the width
            // it shows that the window grew enough for the longest text and that none is cut off.
            QCOMPARE(platform::zWidthLacking(boxes[row]), 0);
        }
        QCOMPARE(first->CBoxToday->text(), QStringLiteral("Open today's notes on startup"));
        QCOMPARE(first->CBoxBeep->text(), QStringLiteral("Beep on daily notes"));
        QCOMPARE(first->CBoxAutoSave->text(), QStringLiteral("Save notes as I type"));
        QCOMPARE(first->PButDone->text(), QStringLiteral("&Done"));
        QCOMPARE(first->PButDone->geometry(), QRect(120, 88 + 4 * 24, 81, 25));

        // The close box drops the changes and unloads the window; the next showing shows the old state.
        store.writes.clear();
        // This showing brings back the window that Done had hidden: closing it is what makes first
        // null below. Both boxes are changed before the close, so a stray write or a changed value
        // would be noticed.
        showAnd([](frmSett &sett) {
            sett.CBoxToday->setChecked(false);
            sett.CBoxBeep->setChecked(true);
            sett.close();
        });
        QCOMPARE(store.writes, QStringList{});
        QCOMPARE(int(wOpenToday), 1);
        QCOMPARE(int(wBeepToday), 0);
        QTRY_VERIFY(first.isNull());
        QVERIFY(platform::services().windows.named("frmSett").empty());
        // The earlier window is gone, so a new one is made. It must again start with "1 0", the
        // state before the dropped changes.
        showAnd([](frmSett &sett) {
            sett.CBoxBeep->setChecked(true);
            sett.CBoxAutoSave->setChecked(true);
            sett.PButDone->click();
        });
        QCOMPARE(store.writes, QStringList({"Dabbit/Settings/OpenToday=1", "Dabbit/Settings/BeepToday=1",
                                            "Dabbit/Settings/AutoSave=1", "Dabbit/Settings/NotePlaces=0",
                                            "Dabbit/Settings/TrayIcon=0"}));
        QCOMPARE(int(wBeepToday), 1);
        QCOMPARE(int(wAutoSave), 1);
        QCOMPARE(seen, (QStringList{"1 0", "1 0", "1 0"}));
        // Read through the fixture's own store, which shows that the recording store passes its
        // writes on to the same settings and does not merely list them.
        QCOMPARE(env->settings.read("Dabbit", "Settings", "BeepToday"), QStringLiteral("1"));
        // Shutdown closes the hidden, still loaded window as well.
        QVERIFY(tool->close());
        QCOMPARE(platform::services().windows.count(), 0);
    }

    // Done must take the choices into the running program even if they cannot be stored; the
    // failure goes to the log and not into a message box.
    void settingsWriteFailureIsLogged()
    {
        QPointer<frmTool> tool = new frmTool;
        // A regular file where the settings folder belongs: no store can be written, even by root.
        const QString folder = QFileInfo(env->configFile()).path();
        QVERIFY(TestEnv::writeFile(folder, "x"));
        zWhenShown<frmSett>(this, [](frmSett &sett) {
            sett.CBoxToday->setChecked(true);
            sett.PButDone->click();
        });
        tool->mnuCusPopSett_Click();
        // The file is taken away again once the window is done, so that it no longer blocks the
        // settings folder.
        QFile::remove(folder);
        QCOMPARE(int(wOpenToday), 1);
        const QByteArray log = TestEnv::readFile(strLogFile);
        // The two start-up choices, then the further ones in one write.
        QCOMPARE(log.count("Bad call in 'zWriteSetting'. Error (75) : The settings could not be written to "), 3);
        QVERIFY(env->boxes.shown().empty());
    }

    // Tab and Shift+Tab go along the pictures in their order on the toolbar, New Note first,
    // passing over hidden ones; the picture that has the keyboard is drawn so.
    void picturesTakeTheKeyboardInTheirOrder_data()
    {
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("three pictures") << false << QStringList{"PicNew", "PicExtras", "PicExit"};
        // Custom and Open come between Extras and Exit, so the order of the keyboard follows the
        // places on the toolbar and not the order in which pictures were added.
        QTest::newRow("all five") << true << QStringList{"PicNew", "PicExtras", "PicCustom", "PicOpen", "PicExit"};
    }
    void picturesTakeTheKeyboardInTheirOrder()
    {
        QFETCH(bool, optional);
        QFETCH(QStringList, order);
        QPointer<frmTool> tool = new frmTool;
        if (optional) {
            tool->zAddToolIcon("Custom", 1);
            tool->zAddToolIcon("Open", 2);
        }
        tool->show();
        // Key presses and focusWidget depend on the window being active, which the window system
        // grants some time after show.
        QVERIFY(QTest::qWaitForWindowActive(tool));
        const auto focused = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        QCOMPARE(focused(), order.first());
        // Taken while New Note has the keyboard, so this is how Extras looks without it. When Tab
        // reaches Extras the picture must differ.
        const QImage before = tool->PicExtras->grab().toImage();
        QStringList forward{focused()};
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focused();
            if (focused() == "PicExtras")
                QVERIFY2(tool->PicExtras->grab().toImage() != before, "the focused picture looks as it did without");
        }
        QCOMPARE(forward, order + QStringList{order.first()}); // round again
        QStringList backward{focused()};
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focused();
        }
        // Going back from the first picture leads to the last one and then down to the first
        // again. For three pictures that is New, Exit, Extras, New: the last of the reversed list
        // followed by the whole of it.
        std::reverse(order.begin(), order.end());
        QCOMPARE(backward, QStringList{order.last()} + order);
    }

    // Space and Return (and the keypad's Enter) click the picture that has the keyboard.
    void keysClickThePicture_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // A real keypad Enter arrives with the keypad modifier set. A handler that accepts a key
        // only without modifiers would miss it, hence the separate row.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void keysClickThePicture()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        QTest::keyClick(tool->PicNew, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(notes().size(), size_t(1));
        // The new note has the keyboard in its text area.
        QTRY_COMPARE(QApplication::activeWindow(), noteAt(0));
        QTRY_COMPARE(QApplication::focusWidget(), noteAt(0)->TName);
    }

    // The Menu key (a context menu asked for by the keyboard) and Shift+F10 pop up the menu of
    // the picture that has the keyboard below it; pictures without a menu of their own pop up
    // Extras. A click by the keyboard pops its menu up there too, the mouse being elsewhere.
    void menuKeysPopUpBelowThePicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Extras, Shift+F10") << "PicExtras"
                                           << "Shift+F10"
                                           << "mnuPop";
        QTest::newRow("Extras, Menu key") << "PicExtras"
                                          << "Menu"
                                          << "mnuPop";
        QTest::newRow("Extras, Space") << "PicExtras"
                                       << "Space"
                                       << "mnuPop";
        QTest::newRow("New Note: Extras") << "PicNew"
                                          << "Menu"
                                          << "mnuPop";
        QTest::newRow("Exit: Extras") << "PicExit"
                                      << "Shift+F10"
                                      << "mnuPop";
        QTest::newRow("Custom") << "PicCustom"
                                << "Shift+F10"
                                << "mnuCusPop";
        QTest::newRow("Open") << "PicOpen"
                              << "Menu"
                              << "mnuOpenPop";
        QTest::newRow("Open, Return") << "PicOpen"
                                      << "Return"
                                      << "mnuOpenPop";
    }
    // Gives the keyboard to one picture, asks for a menu in the way the row names, and checks both
    // which menu came and where.
    void menuKeysPopUpBelowThePicture()
    {
        QFETCH(QString, picture);
        QFETCH(QString, key);
        QFETCH(QString, menu);
        QPointer<frmTool> tool = new frmTool;
        // Custom and Open are hidden at first and a hidden picture cannot take the keyboard, so
        // both are added for every row.
        tool->zAddToolIcon("Custom", 1);
        tool->zAddToolIcon("Open", 2);
        tool->show();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        auto *pic = tool->findChild<QToolButton *>(picture);
        pic->setFocus(Qt::TabFocusReason);
        if (key == "Menu") {
            // The event carries the middle of the picture as its position. The menu is expected at
            // the lower left corner instead, so a menu placed by the event's position would fail.
            const QPoint middle(pic->width() / 2, pic->height() / 2);
            QContextMenuEvent asked(QContextMenuEvent::Keyboard, middle, pic->mapToGlobal(middle));
            QApplication::sendEvent(pic, &asked);
        } else if (key == "Shift+F10") {
            QTest::keyClick(pic, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            QTest::keyClick(pic, key == "Space" ? Qt::Key_Space : Qt::Key_Return);
        }
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), menu);
        QCOMPARE(popup->pos(), pic->mapToGlobal(QPoint(0, pic->height())));
        // An open popup holds on to the mouse and the keyboard, which would disturb the tests that
        // follow.
        popup->close();
    }

    // A click with the mouse pops the menu up at the pointer.
    void mouseClickPopsUpAtThePointer()
    {
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        // A point inside the 36 by 36 picture but away from its lower left corner, so that a menu
        // at the pointer cannot be mistaken for one at the keyboard's place.
        const QPoint at(30, 20);
        QTest::mouseMove(tool->PicExtras, at);
        // The move reaches the picture through the event loop. Waiting until it knows the pointer
        // is over it makes the click that follows one of the mouse.
        QTRY_VERIFY(tool->PicExtras->underMouse());
        QTest::mouseClick(tool->PicExtras, Qt::LeftButton, {}, at);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("mnuPop"));
        QCOMPARE(popup->pos(), tool->PicExtras->mapToGlobal(at));
        popup->close();
    }

    // A right press is the mouse's: its own action, and no menu of the keyboard's.
    void rightPressIsNoMenuKey()
    {
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        // The same kind of event as the Menu key sends, with the mouse as its reason. The reason
        // alone must decide that nothing pops up.
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(4, 4), tool->PicExtras->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(tool->PicExtras, &byMouse);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void menus_data()
    {
        // One row for each entry that can be chosen, separator or submenu, with the menu it must
        // be listed in. A caption of "-" marks a separator.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("separator");
        const struct {
            const char *name, *caption, *parent;
        } entries[] = {
            {"mnuPopOpenBase", "&Open", "mnuPop"},
            {"mnuPopOpen", "O&pen Note", "mnuPopOpenBase"},
            {"mnuPopOpenAll", "Op&en All notes", "mnuPopOpenBase"},
            {"mnuPopOpenDate", "Open &Date Specific Notes", "mnuPopOpenBase"},
            {"mnuPopSave", "&Save", "mnuPop"},
            {"mnuPopSaveConfirm", "All Notes", "mnuPopSave"},
            {"mnuPopSaveNoConfirm", "All Notes (not confirm)", "mnuPopSave"},
            {"mnuPopClose", "&Close All Notes", "mnuPop"},
            {"mnuPopFind", "&Find Notes", "mnuPop"},
            {"mnuPopSep2", "-", "mnuPop"},
            {"mnuPopDel", "&Delete Saved Note", "mnuPop"},
            {"mnuPopSep1", "-", "mnuPop"},
            {"mnuPopInfo", "Note &Info", "mnuPop"},
            {"mnuPopDisplay", "&Display Saved Notes", "mnuPopInfo"},
            {"mnuPopActive", "Show &Active Notes", "mnuPopInfo"},
            {"mnuPopMan", "&Manipulate Note", "mnuPop"},
            {"mnuPopCascade", "&Cascade All Notes", "mnuPopMan"},
            {"mnuPopMini", "&Minimize All Notes", "mnuPopMan"},
            {"mnuPopNormal", "&Normalize All Notes", "mnuPopMan"},
            {"mnuPopSep3", "-", "mnuPop"},
            {"mnuPopCustom", "C&ustom", "mnuPop"},
            {"mnuPopCusFont", "Note Default Text &Font", "mnuPopCustom"},
            {"mnuPopCusSet", "&Settings", "mnuPopCustom"},
            {"mnuPopCusTool", "Customize &Toolbar", "mnuPopCustom"},
            {"mnuSep4", "-", "mnuPop"},
            {"mnuPopAbout", "Abo&ut", "mnuPop"},
            {"mnuCusPopFont", "Note Default Text &Font", "mnuCusPop"},
            {"mnuCusPopSett", "&Settings", "mnuCusPop"},
            {"mnuCusPopTool", "Customize &Toolbar", "mnuCusPop"},
            {"mnuOpenPopNote", "O&pen Note", "mnuOpenPop"},
            {"mnuOpenPopAll", "Op&en All notes", "mnuOpenPop"},
            {"mnuOpenPopDate", "Open &Date Specific Notes", "mnuOpenPop"},
            {"mnuOpenPopFind", "&Find Notes", "mnuOpenPop"},
        };
        // The caption is wrapped in a QByteArray so that its text is compared; two plain char
        // pointers would be compared by address.
        for (const auto &e : entries)
            QTest::newRow(e.name) << e.name << e.caption << e.parent << (QByteArray(e.caption) == "-");
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        QFETCH(bool, separator);
        QPointer<frmTool> tool = new frmTool;
        // A submenu and the entry that opens it may share a name, as mnuPopOpenBase does.
        // Searching by type as well as by name keeps the two apart.
        QAction *entry = tool->findChild<QAction *>(name);
        QVERIFY2(entry, qPrintable(name));
        QCOMPARE(entry->isSeparator(), separator);
        if (!separator)
            QCOMPARE(entry->text(), caption);
        QCOMPARE(menuOf(entry), parent);
        QVERIFY(entry->isVisible()); // no optional picture is on the toolbar
        QMenu *menu = nullptr;
        for (QMenu *m : tool->findChildren<QMenu *>())
            if (m->objectName() == parent)
                menu = m;
        // The link is checked from both sides: menuOf went from the entry to its menu, and this
        // looks for the entry in the menu's own list.
        QVERIFY(menu && menu->actions().contains(entry));
    }

    void menuOrder()
    {
        QPointer<frmTool> tool = new frmTool;
        QStringList top;
        for (QAction *a : tool->mnuPop->actions())
            top << a->objectName();
        // The complete list is compared, so an entry added, dropped or moved fails here, which the
        // row-by-row test in menus would not notice.
        QCOMPARE(top, (QStringList{"mnuPopOpenBase", "mnuPopSave", "mnuPopClose", "mnuPopFind", "mnuPopSep2",
                                   "mnuPopDel", "mnuPopSep1", "mnuPopInfo", "mnuPopMan", "mnuPopSep3", "mnuPopCustom",
                                   "mnuSep4", "mnuPopAbout"}));
        QStringList open;
        for (QAction *a : tool->mnuOpenPop->actions())
            open << a->objectName();
        QCOMPARE(open, (QStringList{"mnuOpenPopNote", "mnuOpenPopAll", "mnuOpenPopDate", "mnuOpenPopFind"}));
    }

    void perUserFolderStandsIn()
    {
        // A program folder below a plain file cannot be written, by root either.
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        const QString data = env->path("data");
        // The program folder is refused, the per-user folder is chosen, and the problem stays
        // empty because the person loses nothing by it.
        const platform::ProgramFolder found = platform::zChooseProgramFolder(env->path("plain/prog"), data);
        QCOMPARE(found.folder, data);
        QCOMPARE(found.problem, QString());

        // Notes, log and print file all go there.
        platform::services().programFolder = found.folder;
        QPointer<frmTool> tool = new frmTool;
        QCOMPARE(strLogFile, data + "/Lumvik.log");
        QCOMPARE(strTempFile, data + "/~LVTMP.tmp");
        QVERIFY(TestEnv::readFile(strLogFile).startsWith("Logging initialized on "));
        tool->PicNew_Click();
        // The answer is laid ready before the save. A new note has no file, so saving asks for
        // one; cancelled, it returns false, and the recorded dialog tells which folder it started
        // in.
        env->dialogs.answerCancel();
        QVERIFY(!notes().back()->mnuFileSave_Click());
        QCOMPARE(env->dialogs.shown().at(0).initDir, data);
    }

    void neitherFolderWritableIsSaidOnce()
    {
        QVERIFY(TestEnv::writeFile(env->path("plain"), "x"));
        const QString own = env->path("plain/prog");
        const QString data = env->path("plain/data");
        const platform::ProgramFolder found = platform::zChooseProgramFolder(own, data);
        // With no folder that can be written, the program's own one stays the choice. The text for
        // the person names both folders, each with the system's reason.
        QCOMPARE(found.folder, own);
        QCOMPARE(found.problem, "Neither the program folder nor the per-user folder can be written, so notes cannot be "
                                "saved there and no log is kept.\r\n\r\n" +
                                    own + ": Not a directory\r\n" + data + ": Not a directory");

        platform::services().programFolder = found.folder;
        platform::services().folderProblem = found.problem;
        // The box comes up during start-up, so its answer has to be ready before the window is
        // made. Just one box must have been shown once the toolbar is up.
        env->boxes.answer(MsgAnswer::Ok);
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        QCOMPARE(env->boxes.shown().size(), size_t(1));
        QCOMPARE(env->boxes.shown().at(0).text, found.problem);
        tool->PicNew_Click(); // and the program goes on
        QCOMPARE(notes().size(), size_t(1));
    }

    // A stored toolbar place is kept when the title bar and a picture are wholly on the screen;
    // a pixel less, or only a sliver of the window, and it comes back onto the screen.
    void toolbarPlaceIsRescuedUnlessItCanBeUsed_data()
    {
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("past"); // pixels past the last place that is kept
        QTest::addColumn<bool>("kept");
        QTest::newRow("well inside") << "inside" << 0 << true;
        // Every edge is tried twice, at the last place that is kept and one pixel further, so that
        // a limit off by a single pixel in either direction fails.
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
        QPointer<frmTool> tool = new frmTool;
        const QRect frame = tool->frameGeometry();
        const QRect title = platform::zTitleBar(tool);
        // The lowest line that must stay visible, measured from the top of the title bar. New Note
        // sits 16 pixels down and is 36 high, so this is the title bar's height plus 52.
        const int pictureBottom = title.height() + tool->PicNew->mapTo(tool, QPoint(0, 0)).y() + tool->PicNew->height();
        // Starts well inside on both axes; each case then moves one axis only, so that the edge
        // under test alone decides.
        QPoint place(area.left() + 50, area.top() + 50);
        // QRect's right and bottom are the last pixels inside, hence the + 1. On a screen 800 wide
        // starting at 0, a window 178 wide is kept up to x 622 and rescued at 623. The sliver
        // starts one pixel before the last column, which leaves two columns in view.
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
        // Pixels are stored as twips, 15 to the pixel, so the place loads back without rounding
        // and a single pixel past the edge stays a single pixel.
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

    // A value QSettings would make an object of (a picture, a list nested 200,000 deep) is read
    // as the text it is: the picture aborted the program before its window showed, the list
    // overflowed the stack. Start-up and Exit go on, and the other keys keep their values.
    void settingsValuesAreOnlyTexts_data()
    {
        QTest::addColumn<QByteArray>("value");
        // The doubled backslashes put the escapes themselves into the settings file, in the form
        // QSettings writes for values that are not plain text.
        const QByteArray png = "\\x89PNG\\r\\n\\x1a\\n\\0\\0\\0\\rIHDR\\0\\0\\0\\x4\\0\\0\\0\\x4\\b\\x2\\0\\0\\0";
        QTest::newRow("a picture") << "@Variant(\\0\\0\\0\\x41\\0\\0\\0\\x1" + png + ")";
        QTest::newRow("a list nested 200,000 deep")
            << "@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(200000) + "\\0\\0\\0\\x2\\0\\0\\0\\x1)";
        // Unlike the two rows before, this is a short and well-formed value of another type. It
        // too must come back as its text and not as a rectangle.
        QTest::newRow("a rectangle") << QByteArray("@Rect(0 0 -1 -1)");
    }
    void settingsValuesAreOnlyTexts()
    {
        QFETCH(QByteArray, value);
        // The file is written directly, since storing the value through the settings could escape
        // it and it would no longer be read as an object. The folder is made first because nothing
        // has been stored yet.
        QVERIFY(QDir().mkpath(QFileInfo(env->configFile()).path()));
        QVERIFY(TestEnv::writeFile(env->configFile(), "[Boot]\nTop=" + value + "\nLeft=1500\n\n[Settings]\nOpenToday=" +
                                                          value + "\n\n[Fonts]\nName=Serif\n"));
        QVERIFY(!zStoredOpenToday(env->settings));
        const QString text = env->settings.read("Dabbit", "Boot", "Top");
        // The first five characters are enough to tell the raw text, "@Vari" or "@Rect", from a
        // converted object, which would not read back that way.
        QVERIFY(text.startsWith(QString::fromLatin1(value.left(5))));
        QPointer<frmTool> tool = new frmTool;
        tool->show();
        QCOMPARE(platform::zWinLeft(tool), 1500);
        QCOMPARE(strFontName, QStringLiteral("Serif"));
        // Exit may replace the damaged Top with the window's place. Keys it has no business with
        // must come through as they were, and OpenToday held the same value as Top, so it is
        // compared with the text read before.
        QVERIFY(tool->close());
        QCOMPARE(env->settings.read("Dabbit", "Fonts", "Name"), QStringLiteral("Serif"));
        QCOMPARE(env->settings.read("Dabbit", "Settings", "OpenToday"), text);
    }
};

// Supplies main with a QApplication, which the windows need. The class is declared in a source
// file, so its moc output is included below it; without that the Q_OBJECT parts would have no
// definition and the test would not link.
QTEST_MAIN(TestTool)
#include "tst_tool.moc"
