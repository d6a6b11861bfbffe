#include "TestFixture.h"

#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/frmTool.h"
#include "note/frmNote.h"

#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class TestDesktop : public TestFixture {
    Q_OBJECT

private slots:
    // The desktop theme's icon where it has one, our drawing where it has none.
    void noteToolbarTakesThemeIconsWithOurDrawingsAsFallback()
    {
        QTemporaryDir themes;
        const QString theme = themes.path() + QStringLiteral("/lumvik-test");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
        QVERIFY(TestEnv::writeFile(theme + QStringLiteral("/index.theme"),
                                   "[Icon Theme]\nName=lumvik-test\nDirectories=16x16/actions\n\n"
                                   "[16x16/actions]\nSize=16\nType=Fixed\n"));
        QImage dot(16, 16, QImage::Format_ARGB32);
        dot.fill(Qt::red);
        for (const char *name : {"document-print", "edit-copy"})
            QVERIFY(dot.save(theme + QStringLiteral("/16x16/actions/%1.png").arg(QLatin1String(name))));
        const QStringList oldPaths = QIcon::themeSearchPaths();
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("lumvik-test"));

        auto *tool = new frmTool;
        tool->PicNew_Click();
        auto *note = noteAt(0);
        QVERIFY(note);
        QStringList names;
        for (const char *key : {"tbrNotePrint", "tbrNoteSave", "tbrNoteCut", "tbrNoteCopy", "tbrNotePaste", "tbrNoteFont"}) {
            auto *button = note->findChild<QToolButton *>(QLatin1String(key));
            QVERIFY2(button, key);
            QVERIFY2(!button->icon().pixmap(16, 16).isNull(), key); // a fallback that draws nothing is no fallback
            names << QStringLiteral("%1=%2").arg(QLatin1String(key), button->icon().name());
        }
        QIcon::setThemeSearchPaths(oldPaths);
        QIcon::setThemeName(oldTheme);
        QCOMPARE(names, (QStringList{"tbrNotePrint=document-print", "tbrNoteSave=", "tbrNoteCut=", "tbrNoteCopy=edit-copy",
                                     "tbrNotePaste=", "tbrNoteFont="}));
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

    // What a later start sends the running copy is one line, and every path reads back exactly,
    // whatever characters it holds.
    void wakeRequestCarriesThePathsExactly_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no files: raise") << QStringList();
        QTest::newRow("two paths") << QStringList{"/n/a.sav", "/n/b.sav"};
        QTest::newRow("spaces, percent signs, plus") << QStringList{"/my notes/50% off+more.sav", "/n/ lead"};
        QTest::newRow("line breaks and tabs") << QStringList{"/n/two\nlines.sav", "/n/tab\tand\rreturn.sav"};
        QTest::newRow("not ASCII") << QStringList{QStringLiteral("/n/Zürich – 東京.sav")};
    }
    void wakeRequestCarriesThePathsExactly()
    {
        QFETCH(QStringList, files);
        const QByteArray line = startup::SingleInstance::zWakeRequest(files);
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
        if (files.isEmpty())
            QCOMPARE(line, QByteArray("raise\n")); // as a start without files has always sent
        const std::optional<QStringList> read = startup::SingleInstance::zReadWakeRequest(line);
        QVERIFY(read);
        QCOMPARE(*read, files);
    }

    void wakeRequestThatIsNoneIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("cut off") << QByteArray("open /n/a.sav");
        QTest::newRow("open without files") << QByteArray("open\n");
        QTest::newRow("unknown word") << QByteArray("close /n/a.sav\n");
        QTest::newRow("empty") << QByteArray();
    }
    void wakeRequestThatIsNoneIsIgnored()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!startup::SingleInstance::zReadWakeRequest(line));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
