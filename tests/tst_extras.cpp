// SPDX-License-Identifier: GPL-3.0-or-later
// The Extras menu's windows: the toolbar's customization and About.
#include "ToolFixture.h"

#include "app/frmAbout.h"
#include "app/frmIcon.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"
#include "platform/Identity.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace modCommon;

namespace {
// Runs act on the modal window the next command shows, then closes that window with its
// Done button, or with its close box when act asks for it by returning false.
template <class Window, class Act> void zActThenDone(QObject *context, Act act)
{
    QTimer::singleShot(0, context, [act] {
        auto *w = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!w) {
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        if (act(*w))
            w->PButDone->click();
        else
            w->close();
    });
}

// Where the toolbar's pieces stand, in twips: Custom, Open (-1 when hidden), Exit, frame width,
// window width; then the Extras menu entries that show.
QString zLayout(const frmTool *tool)
{
    const auto left = [](const QWidget *w) { return w->isVisibleTo(w->window()) ? platform::zPxToTwips(w->x()) : -1; };
    QStringList entries;
    for (const QAction *entry : {tool->mnuPopCustom, tool->mnuSep4, tool->mnuPopOpenBase})
        if (entry->isVisible())
            entries << entry->objectName();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(left(tool->PicCustom))
        .arg(left(tool->PicOpen))
        .arg(left(tool->PicExit))
        .arg(platform::zPxToTwips(tool->FrameTool->width()))
        .arg(platform::zWinWidth(tool))
        .arg(entries.join(','));
}

// Gives one group for each optional picture, with the picture on the side where it stands: "[C]>>"
// while its flag is 0 and "<<[C]" once it is -1. isHidden reads each widget's own hidden state,
// whatever the window's is.
QString zIconState(const frmIcon &w)
{
    return QStringLiteral("%1%2%3 %4%5%6")
        .arg(w.PicCusLeft->isHidden() ? "" : "[C]", w.PButCusIcon->text(), w.PicCusRight->isHidden() ? "" : "[C]",
             w.PicOpenLeft->isHidden() ? "" : "[O]", w.PButOpenIcon->text(), w.PicOpenRight->isHidden() ? "" : "[O]");
}

// The entries that show while neither picture is on the toolbar. The Custom picture takes
// mnuPopCustom and mnuSep4 away, the Open picture takes mnuPopOpenBase.
const QString kAllEntries = QStringLiteral("mnuPopCustom,mnuSep4,mnuPopOpenBase");
} // namespace

class TestExtras : public ToolFixture {
    Q_OBJECT

private slots:
    // The places and widths for each choice, after the customization window and at start-up.
    void toolbarLayout_data()
    {
        QTest::addColumn<int>("custom");
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("layout");
        // Each picture shown adds 840 twips to the place of Exit and to both widths: 1800, 2415
        // and 2790 here become 2640, 3255 and 3630 with one picture, and 3480, 4095 and 4470 with
        // two.
        QTest::newRow("none") << 0 << 0 << "-1 -1 1800 2415 2790 " + kAllEntries;
        QTest::newRow("Custom only") << -1 << 0 << "1800 -1 2640 3255 3630 mnuPopOpenBase";
        QTest::newRow("Open only") << 0 << -1 << "-1 1800 2640 3255 3630 mnuPopCustom,mnuSep4";
        QTest::newRow("both") << -1 << -1 << "1800 2640 3480 4095 4470 ";
    }
    void toolbarLayout()
    {
        QFETCH(int, custom);
        QFETCH(int, open);
        QFETCH(QString, layout);
        // The flags are set before the window opens, and act toggles nothing, so Done lays out and
        // stores just these values. -1 means shown and 0 hidden.
        wCustomIcon = static_cast<qint16>(custom);
        wOpenIcon = static_cast<qint16>(open);
        zActThenDone<frmIcon>(this, [](frmIcon &) { return true; });
        tool->mnuPopCusTool_Click();
        QCOMPARE(zLayout(tool), layout);
        // The whole list is compared, so a further write or Custom stored before Open fails the
        // test.
        QCOMPARE(env->settings.writes, (QStringList{QStringLiteral("Dabbit/Icons/Open=%1").arg(open),
                                                    QStringLiteral("Dabbit/Icons/Custom=%1").arg(custom)}));

        // The stored choice at the next start; without optional pictures the window keeps its
        // designed width.
        QPointer<frmTool> next = new frmTool;
        // Only the window width differs when both are 0: 2670 at start-up against 2790 after Done.
        QCOMPARE(zLayout(next), custom || open ? layout : "-1 -1 1800 2415 2670 " + kAllEntries);
    }

    void iconWithAnotherNameOnlyMakesRoom()
    {
        // The lower-case name matches neither picture, so none shows and no menu entry goes, yet
        // Exit moves by two places: 1800 + 2 * 840 = 3480.
        tool->zAddToolIcon(QStringLiteral("custom"), 2);
        QCOMPARE(zLayout(tool), "-1 -1 3480 4095 4470 " + kAllEntries);
    }

    void togglesTwiceThenDone()
    {
        QStringList seen;
        zActThenDone<frmIcon>(this, [&seen](frmIcon &w) {
            seen << w.windowTitle() << w.LCusIconDesc->text() << w.LOpenIconDesc->text() << zIconState(w);
            w.PButCusIcon->click();
            // The flag is read while the window is still open: a click changes it at once, without
            // waiting for Done.
            seen << zIconState(w) << QString::number(wCustomIcon);
            w.PButCusIcon->click();
            w.PButOpenIcon->click();
            // Each button is clicked twice in all, so both flags are back at 0 when Done stores
            // them.
            w.PButOpenIcon->click();
            seen << zIconState(w);
            return true;
        });
        tool->mnuPopCusTool_Click();
        QCOMPARE(seen, (QStringList{"Customize Toolbar", "Custom settings menu", "Open note menu", "[C]>> [O]>>",
                                    "<<[C] [O]>>", "-1", "[C]>> [O]>>"}));
        QCOMPARE(zLayout(tool), "-1 -1 1800 2415 2790 " + kAllEntries);
        QCOMPARE(env->settings.writes, (QStringList{"Dabbit/Icons/Open=0", "Dabbit/Icons/Custom=0"}));

        // Done hid the window; it stays loaded, and the next showing is the same window.
        const auto loaded = platform::services().windows.named("frmIcon");
        // The pointer taken here is compared with the window of the second showing, which works
        // only because Done hides the window and does not destroy it.
        QCOMPARE(loaded.size(), size_t(1));
        QVERIFY(loaded.front()->isHidden());
        const frmIcon *shownAgain = nullptr;
        zActThenDone<frmIcon>(this, [&shownAgain](frmIcon &w) {
            shownAgain = &w;
            w.PButOpenIcon->click();
            return true;
        });
        tool->mnuPopCusTool_Click();
        // shownAgain stays null if the timer met no frmIcon, so this also fails when the window
        // did not open.
        QCOMPARE(shownAgain, loaded.front());
        QCOMPARE(zLayout(tool), "-1 1800 2640 3255 3630 mnuPopCustom,mnuSep4");

        // Shutdown closes the hidden window too.
        QVERIFY(tool->close());
        QCOMPARE(platform::services().windows.count(), 0);
    }

    void togglesThenCloseBox()
    {
        zActThenDone<frmIcon>(this, [](frmIcon &w) {
            w.PButCusIcon->click();
            w.PButOpenIcon->click();
            return false;
        });
        tool->mnuPopCusTool_Click();
        // This run follows the toggles; the store keeps the earlier choice.
        QCOMPARE(zLayout(tool), "1800 2640 3480 4095 4470 ");
        // The close box leaves the toggled flags in force for the running program but stores
        // nothing, so the two can differ until the next start.
        QVERIFY(env->settings.writes.isEmpty());
        QVERIFY(platform::services().windows.named("frmIcon").empty());

        // Unloaded, so the next showing loads afresh from the flags.
        QString state;
        zActThenDone<frmIcon>(this, [&state](frmIcon &w) {
            state = zIconState(w);
            return false;
        });
        // Another command that opens the same window; both sides read "<<" because the flags are
        // still -1 from the first showing.
        tool->mnuCusPopTool_Click();
        QCOMPARE(state, QStringLiteral("<<[C] <<[O]"));

        QPointer<frmTool> next = new frmTool;
        // A new toolbar takes its choice from the store and not from the flags left at -1, so both
        // pictures are gone again.
        QCOMPARE(zLayout(next), "-1 -1 1800 2415 2670 " + kAllEntries);
    }

    void aboutShowsTheSameTextEachTime()
    {
        QStringList texts;
        const auto collect = [&texts](frmAbout &w) {
            texts << w.windowTitle() << w.Caption() << w.LAbout->text();
            return true;
        };
        zActThenDone<frmAbout>(this, collect);
        tool->mnuPopAbout_Click();
        QVERIFY(platform::services().windows.named("frmAbout").empty());
        // The right button on the frame between the pictures; the close box this time.
        zActThenDone<frmAbout>(this, [&texts](frmAbout &w) {
            texts << w.windowTitle() << w.Caption() << w.LAbout->text();
            return false;
        });
        QTest::mousePress(tool->FrameTool, Qt::RightButton, {}, QPoint(4, 4));
        QVERIFY(platform::services().windows.named("frmAbout").empty());

        const QStringList lines{
            QStringLiteral("Lumvik v%1.%2.%3")
                .arg(identity::kVersionMajor)
                .arg(identity::kVersionMinor)
                .arg(identity::kVersionPatch),
            "Copyright (C) 2026 The Lumvik developers. GPL-3.0-or-later: free to copy, change and share.",
            "The Lumvik developers",
            "",
            "If you like this program and want to send comments, or would like to be notified of changes, send email "
            "to:",
            "",
            identity::kContactEmail,
            "",
            "Lumvik is free: there is nothing to pay and no donation to make.",
            "Letters are welcome too, at:",
            "",
            identity::kPostalName,
            identity::kPostalStreet,
            identity::kPostalTown,
            identity::kPostalCode,
            "",
            "Please distribute me",
        };
        const QStringList once{"About Dabbit!", lines.join("\r\n"), lines.join('\n')};
        QCOMPARE(texts, once + once);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestExtras)
#include "tst_extras.moc"
