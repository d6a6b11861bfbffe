// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a desktop: pictures on light and dark, texts that fit, the session, the single instance.
#include "TestFixture.h"

#include "Notes.h"
#include "app/CommandLine.h"
#include "app/frmAbout.h"
#include "app/frmIcon.h"
#include "app/frmSett.h"
#include "app/frmTool.h"
#include "collection/frmList.h"
#include "collection/frmSaved.h"
#include "common/Icons.h"
#include "note/frmNote.h"
#include "platform/Geometry.h"
#include "platform/MessageBoxes.h"
#include "platform/QtMessageBoxes.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using platform::MsgAnswer;

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    // Undoes the sRGB curve for one channel in 0 to 1: a straight line up to 0.04045, a power
    // curve above it. The dark window grey 0x35 is 53/255 = 0.208, so it takes the curve and comes
    // out near 0.036.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white gives 1, black gives 0, and a grey has the same luminance
    // as any one of its linear channels.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is never below 1. The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05
    // = 21, the largest ratio there is.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A dark theme's palette, as desktops set one.
QPalette darkPalette()
{
    // Roles not set below keep what a default palette gives them. Setting a role without naming a
    // group covers active, inactive and disabled widgets alike.
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// A name's position here is cast to modCommon::Icon in picturesReadOnLightAndDark, while the name
// itself only labels the test row. The order must therefore follow that enumeration, or rows would
// report the wrong picture.
const char *const kPictures[] = {"Tool",  "New",  "Extras", "Exit", "Custom", "Open",  "Note",
                                 "Print", "Save", "SaveAs", "Cut",  "Copy",   "Paste", "Font"};

// The weakest contrast of a picture's edge to the background: over the opaque pixels at its
// rim (next to a pixel it does not cover, or at the border), laid on the background.
double edgeContrast(const QImage &picture, const QColor &back, QPoint &weakest)
{
    // This format keeps colours unmultiplied by alpha, which the blending further down relies on.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    // Points outside the image count as not covered, so pixels on the border belong to the rim
    // without a special case, and the neighbour look-ups may step over the edge. An alpha of 230
    // of 255 is about 90 percent, which leaves the soft, antialiased fringe out.
    const auto covered = [&img](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qAlpha(img.pixel(x, y)) >= 230;
    };
    // Starts above 21, the highest ratio possible, so the first rim pixel measured replaces it.
    double least = 100;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Skips pixels that are not covered and those whose four direct neighbours all are.
            // Diagonal neighbours do not count, so a pixel open only at a corner is taken as
            // inside.
            if (!covered(x, y) || (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                continue;
            const QRgb px = img.pixel(x, y);
            // Covered pixels may still let some background through, so the colour compared is the
            // one seen. Black at alpha 230 on white gives 255 * (1 - 230/255) = 25 per channel.
            const double a = qAlpha(px) / 255.0;
            const QColor seen(qRound(qRed(px) * a + back.red() * (1 - a)),
                              qRound(qGreen(px) * a + back.green() * (1 - a)),
                              qRound(qBlue(px) * a + back.blue() * (1 - a)));
            const double c = contrast(seen, back);
            // Strictly less, so among equally weak pixels the first in row order is the one
            // reported.
            if (c < least) {
                least = c;
                weakest = QPoint(x, y);
            }
        }
    return least;
}

// The labels, check boxes and buttons of a window whose text is larger than its box, as the
// widgets measure them.
QStringList textsThatDoNotFit(QWidget *window)
{
    QStringList found;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        // Child windows have boxes of their own and are left out. Asking for visibility relative
        // to the window skips what the form itself hides, without depending on the window being on
        // screen.
        if (c->isWindow() || !c->isVisibleTo(window))
            continue;
        const QFontMetrics fm = c->fontMetrics();
        QStyle *style = c->style();
        QString text;
        // Stays true for widgets that are neither label nor button, so those are never reported.
        bool fits = true;
        if (auto *label = qobject_cast<QLabel *>(c)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            // The frame and contents margins take room from the text, so the inner rectangle
            // counts, not the widget's size.
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // A wrapped label has no fixed lines to measure, so the label itself works out the
                // height it needs at its present width.
                fits = label->heightForWidth(label->width()) <= label->height();
            } else {
                // Texts may end their lines with "\r\n". Without the carriage returns taken out,
                // each would be measured as part of its line.
                const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
                for (const QString &line : lines)
                    fits = fits && fm.horizontalAdvance(line) <= room.width();
                fits =
                    fits && int(lines.size()) * fm.height() <= room.height() + (int(lines.size()) - 1) * fm.leading();
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            // Drops the mnemonic marks, which take no width on screen: "&Save" is measured as
            // "Save", and "A && B" as "A & B", because an ampersand followed by another one stays.
            const QString shown = QString(text).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (qobject_cast<QCheckBox *>(c)) {
                // A check box shares its width with the indicator and the gap after it, so both
                // are added to the text's width.
                const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
                fits = indicator + fm.horizontalAdvance(shown) <= c->width() && fm.height() <= c->height();
            } else {
                // The style's frame is taken off on both sides, hence twice: a frame width of 2 in
                // a button 60 wide leaves 56 for the text.
                const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
                fits = fm.horizontalAdvance(shown) <= c->width() - frame && fm.height() <= c->height() - frame;
            }
        }
        if (!fits)
            found << QStringLiteral("%1/%2 \"%3\" in %4x%5")
                         .arg(window->objectName().isEmpty() ? QLatin1String(window->metaObject()->className())
                                                             : window->objectName(),
                              c->objectName(), text.left(40))
                         .arg(c->width())
                         .arg(c->height());
    }
    // An empty list means that everything measured fits. Otherwise each entry names the window,
    // the widget, the start of its text and the box's size.
    return found;
}

} // namespace

// The tests share one application, so those that change the icon theme, palette or font put it
// back through a scope guard. A failing QVERIFY or QCOMPARE returns from the test at once, and a
// plain restore at the end would then be skipped, leaving the change to the tests that follow.
class TestDesktop : public TestFixture {
    Q_OBJECT

private slots:
    // The note toolbar's seven pictures are one family, ours, even where the desktop's icon theme
    // has pictures of those actions; and no two of them look alike (Save and Save As among them).
    void noteToolbarPicturesAreOneFamilyOfOurs()
    {
        // Declared before the guard that resets the search paths, so it is destroyed after it: the
        // theme's folder goes only once Qt no longer points there.
        QTemporaryDir themes;
        const QString theme = themes.path() + QStringLiteral("/lumvik-test");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
        // Qt recognises a folder as an icon theme by this index, and finds the pictures through
        // the directories it lists.
        QVERIFY(TestEnv::writeFile(theme + QStringLiteral("/index.theme"),
                                   "[Icon Theme]\nName=lumvik-test\nDirectories=16x16/actions\n\n"
                                   "[16x16/actions]\nSize=16\nType=Fixed\n"));
        // Plain red serves as a marker: a picture taken from this theme would show itself by its
        // pixels.
        QImage dot(16, 16, QImage::Format_ARGB32);
        dot.fill(Qt::red);
        for (const char *name :
             {"document-print", "document-save", "document-save-as", "edit-cut", "edit-copy", "edit-paste"})
            QVERIFY(dot.save(theme + QStringLiteral("/16x16/actions/%1.png").arg(QLatin1String(name))));
        const QStringList oldPaths = QIcon::themeSearchPaths();
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        // The theme is in force before any window is made, so a look-up made while the toolbar is
        // built would find the red pictures.
        QIcon::setThemeName(QStringLiteral("lumvik-test"));
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(oldPaths);
            QIcon::setThemeName(oldTheme);
        });

        auto *tool = new frmTool;
        tool->PicNew_Click();
        auto *note = noteAt(0);
        QVERIFY(note);
        const char *const keys[] = {"tbrNotePrint", "tbrNoteSave",  "tbrNoteSaveAs", "tbrNoteCut",
                                    "tbrNoteCopy",  "tbrNotePaste", "tbrNoteFont"};
        QList<QImage> pictures;
        for (const char *key : keys) {
            auto *button = note->findChild<QToolButton *>(QLatin1String(key));
            QVERIFY2(button, key);
            QCOMPARE(button->icon().name(), QString()); // not looked up in the theme
            // A pixel ratio of 1.0 keeps a scaled screen from giving a larger image, as the loops
            // below go over 16 by 16 pixels. One common format makes pixel values comparable
            // between pictures.
            const QImage picture =
                button->icon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!picture.isNull(), key);
            // Complements the check of the icon's name, which would not notice a theme picture
            // that was loaded in some other way.
            int red = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    red += picture.pixel(x, y) == qRgb(255, 0, 0);
            QVERIFY2(red == 0, key);
            pictures << picture;
        }
        // Starting b after a compares each pair once and no picture with itself: seven pictures
        // give 21 pairs.
        for (int a = 0; a < pictures.size(); ++a)
            for (int b = a + 1; b < pictures.size(); ++b) {
                // Counts the places where the two pictures differ. At least 32 of the 256 pixels
                // must, so a stray dot does not pass as a different picture.
                int differ = 0;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        differ += pictures[a].pixel(x, y) != pictures[b].pixel(x, y);
                // Save As is Save with a pencil across a fifth of it.
                QVERIFY2(differ >= 16 * 16 / 8, qPrintable(QStringLiteral("%1 and %2: %3 pixels differ")
                                                               .arg(QLatin1String(keys[a]), QLatin1String(keys[b]))
                                                               .arg(differ)));
            }
    }

    // Every picture's edge stands out from the window colour it is drawn on, light or dark.
    void picturesReadOnLightAndDark_data()
    {
        // QFETCH finds these columns by name and type, so both must match there. The loops make 2
        // * 14 * 3 = 84 rows.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("size");
        for (bool dark : {false, true})
            for (int k = 0; k < int(std::size(kPictures)); ++k)
                for (int size : {16, 22, 32})
                    QTest::addRow("%s, %s, %d px", dark ? "dark" : "light", kPictures[k], size) << dark << k << size;
    }
    void picturesReadOnLightAndDark()
    {
        QFETCH(bool, dark);
        QFETCH(int, picture);
        QFETCH(int, size);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        // Light rows keep the palette the application already has.
        if (dark)
            QApplication::setPalette(darkPalette());
        const QColor back = QApplication::palette().color(QPalette::Window);
        // Asked for after the palette is set, because the pictures are drawn to suit the palette
        // in force.
        const QImage shown = modCommon::icon(modCommon::Icon(picture)).pixmap(QSize(size, size), 1.0).toImage();
        QPoint weakest;
        // 3:1 is the WCAG minimum for graphics. On the dark window grey, luminance about 0.036, an
        // edge needs about 3 * 0.086 - 0.05 = 0.21 or more, and no darker colour can reach it.
        const double least = edgeContrast(shown, back, weakest);
        QVERIFY2(least >= 3.0,
                 qPrintable(QStringLiteral("%1:1 at %2,%3").arg(least, 0, 'f', 2).arg(weakest.x()).arg(weakest.y())));
    }

    // A window made before the desktop turns dark shows its pictures as drawn for the dark palette.
    void picturesFollowAPaletteChange()
    {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        auto *tool = new frmTool;
        auto *customize = new frmIcon(tool);
        // Reads what the window's label holds at the moment, while the next helper draws the
        // picture anew for the current palette.
        const auto shown = [customize] { return customize->PicCusLeft->pixmap().toImage(); };
        const auto drawn = [] { return modCommon::icon(modCommon::Icon::Custom).pixmap(32, 32).toImage(); };
        QCOMPARE(shown(), drawn());
        const QImage light = shown();
        QApplication::setPalette(darkPalette());
        // Without a difference between the two drawings, the last comparison would hold even if
        // the window never refreshed its picture.
        QVERIFY(drawn() != light);
        // Retried while events run, since the window may refresh its picture only when the palette
        // change reaches it as an event.
        QTRY_COMPARE(shown(), drawn());
    }

    // Every window's and message box's texts fit their boxes, at the default font and under one
    // half again as large (a desktop's larger font at the same screen scale); at the default font
    // the windows keep their designed sizes.
    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("1.5 times the default font") << 1.5;
    }
    void textsFitTheirBoxes()
    {
        QFETCH(double, scale);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        QFont font = before;
        // Scales the size in points, so the default font must have one: Qt reports -1 for a font
        // set in pixels.
        font.setPointSizeF(before.pointSizeF() * scale);
        QApplication::setFont(font);

        auto *tool = new frmTool;
        // The designed sizes are in twips, 1440 to the inch: at 96 dpi 15 make a pixel, so 2670 by
        // 900 is 178 by 60. The settings window must stay second, as it is fetched by index after
        // the loop.
        const QList<std::pair<QWidget *, QSize>> windows{{tool, {2670, 900}},
                                                         {new frmSett(tool), {3165, 2190}},
                                                         {new frmIcon(tool), {3615, 3225}},
                                                         {new frmAbout(tool), {4350, 5430}},
                                                         {new frmList(tool), {2985, 2565}},
                                                         {new frmSaved(tool), {4815, 2550}}};
        QStringList tooSmall;
        for (const auto &[window, designed] : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Findings are gathered instead of failing at once, so one window's tight text does
            // not hide those of the others.
            tooSmall << textsThatDoNotFit(window);
            const QSize twips(platform::zPxToTwips(window->width()), platform::zPxToTwips(window->height()));
            // The settings window is a row taller for each of its three further check boxes, and as
            // much wider as their texts need.
            const bool grows = qobject_cast<frmSett *>(window);
            if (scale == 1.0 && grows) {
                // Three rows of 360 twips on 2190 make 3270. The height is exact, while the width
                // only has a lower bound because it depends on the texts.
                QCOMPARE(twips.height(), designed.height() + 3 * 360);
                QVERIFY(twips.width() >= designed.width());
            } else if (scale == 1.0) {
                QCOMPARE(twips, designed);
            }
            window->hide();
        }
        // Guards the test itself: if the larger font had not reached the settings window, its
        // texts would fit without proving anything.
        if (scale > 1.0) // the larger font did need more room
            QVERIFY(windows[1].first->width() > platform::zTwipsToPx(3165));

        // The message and input boxes of the platform, with the longest texts the program shows.
        platform::QtMessageBoxes boxes;
        // Must be called before each box opens, since the box call returns only when the box is
        // closed. The timer fires inside the box's own event loop, measures the texts and rejects
        // the box so that the test goes on. The cast requires the active modal widget to be a
        // QDialog.
        const auto collect = [this, &tooSmall] {
            QTimer::singleShot(0, this, [&tooSmall] {
                QWidget *box = QApplication::activeModalWidget();
                if (!box)
                    return;
                tooSmall << textsThatDoNotFit(box);
                static_cast<QDialog *>(box)->reject();
            });
        };
        collect();
        boxes.msgBox(QStringLiteral("There was an error setting up the fonts.\r\n\r\nFont Name : MS Sans Serif\r\n"
                                    "Font Size : 8\r\nFont Bold : False\r\nFont Italic : False"),
                     platform::MsgButtons::OkOnly, platform::MsgIcon::None, QString(), nullptr);
        // The timer fires once, so every box needs a call of its own.
        collect();
        boxes.msgBox(QStringLiteral("Would you like to change all the current notes to reflect the font changes?"),
                     platform::MsgButtons::YesNo, platform::MsgIcon::Question, QStringLiteral("Change current?"),
                     nullptr);
        collect();
        boxes.inputBox(QStringLiteral("Please enter a date for the notes.\r\n\r\nDates should be in the format of "
                                      "mm/dd/yy.\r\n\r\nToday is a recognized non-date word."),
                       QStringLiteral("Date"), QString(), nullptr);
        QCOMPARE(tooSmall, QStringList());
    }

    void waylandSessionsRunOnXWayland_data()
    {
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("picked");
        // Qt tries the listed platforms in order, so XWayland comes first and native Wayland
        // remains as the fallback. An empty result in the other rows means that nothing is picked
        // for Qt.
        QTest::newRow("wayland with XWayland")
            << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
        QTest::newRow("the user's choice stands")
            << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
        QTest::newRow("no XWayland: Qt's own choice")
            << QByteArray("wayland-0") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("X11 session left alone") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    }
    void waylandSessionsRunOnXWayland()
    {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, picked);
        // The three values go in as arguments, so the test needs no such session and leaves the
        // environment alone. A null byte array compares equal to an empty one, so either counts as
        // no pick.
        QCOMPARE(startup::zPickQtPlatform(wayland, qpa, x11), picked);
    }
};

// Creates the application object the widgets need and runs each private slot, once per row where a
// _data function exists. The moc output is included after it because the Q_OBJECT class is
// declared in a source file, not a header.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
