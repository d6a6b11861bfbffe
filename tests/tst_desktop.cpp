#include "TestFixture.h"

#include "app/CommandLine.h"
#include "app/frmIcon.h"
#include "app/frmTool.h"
#include "common/Icons.h"
#include "note/frmNote.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A dark theme's palette, as desktops set one.
QPalette darkPalette()
{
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

const char *const kPictures[] = {"Tool", "New", "Extras", "Exit", "Custom", "Open", "Note",
                                 "Print", "Save", "SaveAs", "Cut", "Copy", "Paste", "Font"};

// The weakest contrast of a picture's edge to the background: over the opaque pixels at its
// rim (next to a pixel it does not cover, or at the border), laid on the background.
double edgeContrast(const QImage &picture, const QColor &back, QPoint &weakest)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const auto covered = [&img](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qAlpha(img.pixel(x, y)) >= 230;
    };
    double least = 100;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!covered(x, y) || (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                continue;
            const QRgb px = img.pixel(x, y);
            const double a = qAlpha(px) / 255.0;
            const QColor seen(qRound(qRed(px) * a + back.red() * (1 - a)), qRound(qGreen(px) * a + back.green() * (1 - a)),
                              qRound(qBlue(px) * a + back.blue() * (1 - a)));
            const double c = contrast(seen, back);
            if (c < least) {
                least = c;
                weakest = QPoint(x, y);
            }
        }
    return least;
}

} // namespace

class TestDesktop : public TestFixture {
    Q_OBJECT

private slots:
    // The note toolbar's seven pictures are one family, ours, even where the desktop's icon theme
    // has pictures of those actions; and no two of them look alike (Save and Save As among them).
    void noteToolbarPicturesAreOneFamilyOfOurs()
    {
        QTemporaryDir themes;
        const QString theme = themes.path() + QStringLiteral("/lumvik-test");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
        QVERIFY(TestEnv::writeFile(theme + QStringLiteral("/index.theme"),
                                   "[Icon Theme]\nName=lumvik-test\nDirectories=16x16/actions\n\n"
                                   "[16x16/actions]\nSize=16\nType=Fixed\n"));
        QImage dot(16, 16, QImage::Format_ARGB32);
        dot.fill(Qt::red);
        for (const char *name : {"document-print", "document-save", "document-save-as", "edit-cut", "edit-copy", "edit-paste"})
            QVERIFY(dot.save(theme + QStringLiteral("/16x16/actions/%1.png").arg(QLatin1String(name))));
        const QStringList oldPaths = QIcon::themeSearchPaths();
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("lumvik-test"));
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(oldPaths);
            QIcon::setThemeName(oldTheme);
        });

        auto *tool = new frmTool;
        tool->PicNew_Click();
        auto *note = noteAt(0);
        QVERIFY(note);
        const char *const keys[] = {"tbrNotePrint", "tbrNoteSave", "tbrNoteSaveAs", "tbrNoteCut",
                                    "tbrNoteCopy", "tbrNotePaste", "tbrNoteFont"};
        QList<QImage> pictures;
        for (const char *key : keys) {
            auto *button = note->findChild<QToolButton *>(QLatin1String(key));
            QVERIFY2(button, key);
            QCOMPARE(button->icon().name(), QString()); // not looked up in the theme
            const QImage picture = button->icon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!picture.isNull(), key);
            int red = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    red += picture.pixel(x, y) == qRgb(255, 0, 0);
            QVERIFY2(red == 0, key);
            pictures << picture;
        }
        for (int a = 0; a < pictures.size(); ++a)
            for (int b = a + 1; b < pictures.size(); ++b) {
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
        if (dark)
            QApplication::setPalette(darkPalette());
        const QColor back = QApplication::palette().color(QPalette::Window);
        const QImage shown = icons::icon(icons::Icon(picture)).pixmap(QSize(size, size), 1.0).toImage();
        QPoint weakest;
        const double least = edgeContrast(shown, back, weakest);
        QVERIFY2(least >= 3.0, qPrintable(QStringLiteral("%1:1 at %2,%3").arg(least, 0, 'f', 2).arg(weakest.x()).arg(weakest.y())));
    }

    // A window made before the desktop turns dark shows its pictures as drawn for the dark palette.
    void picturesFollowAPaletteChange()
    {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        auto *tool = new frmTool;
        auto *customize = new frmIcon(tool);
        const auto shown = [customize] { return customize->PicCusLeft->pixmap().toImage(); };
        const auto drawn = [] { return icons::icon(icons::Icon::Custom).pixmap(32, 32).toImage(); };
        QCOMPARE(shown(), drawn());
        const QImage light = shown();
        QApplication::setPalette(darkPalette());
        QVERIFY(drawn() != light);
        QTRY_COMPARE(shown(), drawn());
    }

    void waylandSessionsRunOnXWayland_data()
    {
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("picked");
        QTest::newRow("wayland with XWayland") << QByteArray("wayland-0") << QByteArray() << QByteArray(":0")
                                               << QByteArray("xcb;wayland");
        QTest::newRow("the user's choice stands") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
                                                  << QByteArray();
        QTest::newRow("no XWayland: Qt's own choice") << QByteArray("wayland-0") << QByteArray() << QByteArray()
                                                      << QByteArray();
        QTest::newRow("X11 session left alone") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    }
    void waylandSessionsRunOnXWayland()
    {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, picked);
        QCOMPARE(startup::zPickQtPlatform(wayland, qpa, x11), picked);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
