// SPDX-License-Identifier: GPL-3.0-or-later
// The day turn: a new day's notes opened while the program runs.
#include "ToolFixture.h"

#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/System.h"

#include <QScopeGuard>
#include <QtTest>

#include <ctime>

namespace {

QByteArray noteBytes(const QByteArray &title, const QByteArray &date)
{
    return "[LUMVIK NOTE]\r\n[HEADER] " + title + "\r\n[DATESPECIFIC] " + date +
           "\r\n[FONTDATA] \"MS Sans Serif\" \"8\" \"False\" \"False\"\r\ntext\r\n";
}

QStringList captions()
{
    QStringList found;
    for (frmNote *n : notes())
        found << n->windowTitle();
    return found;
}

QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(1996, 3, day), QTime(hour, minute)); }

} // namespace

// The notes of a new day while the program runs. The test's clock starts on 03/18/96, 14:05.
class TestDayTurn : public ToolFixture {
    Q_OBJECT

private:
    void zSetUp() override
    {
        QVERIFY(TestEnv::writeFile(env->path("today.sav"), noteBytes("Today", "03/18/96")));
        QVERIFY(TestEnv::writeFile(env->path("tomorrow.sav"), noteBytes("Tomorrow", "03/19/96")));
        QVERIFY(TestEnv::writeFile(env->path("later.sav"), noteBytes("Later", "03/20/96")));
    }
    void startTool(const char *openToday, const char *beepToday)
    {
        env->settings.write("Dabbit", "Settings", "OpenToday", openToday);
        env->settings.write("Dabbit", "Settings", "BeepToday", beepToday);
        ToolFixture::startTool();
    }

private slots:
    void midnightOpensTheNewDaysNotesOnce()
    {
        startTool("1", "1");
        QCOMPARE(captions(), QStringList{"1 Today - today.sav - Saved"});
        QCOMPARE(env->beeper.count, 1);
        QVERIFY(env->clock.zWaiting());
        QCOMPARE(env->clock.wakeAt, at(19, 0));

        env->clock.zRunTo(at(18, 23, 59));
        QCOMPARE(captions().size(), 1);
        env->clock.zRunTo(at(19, 0, 1));
        QCOMPARE(captions(), (QStringList{"1 Today - today.sav - Saved", "2 Tomorrow - tomorrow.sav - Saved"}));
        QCOMPARE(env->beeper.count, 2);
        QCOMPARE(env->clock.wakeAt, at(20, 0));

        // The day's note closed, the clock set back and run past midnight again: the day was seen.
        noteAt(1)->close();
        QTRY_COMPARE(captions().size(), 1);
        env->clock.zSetTo(at(18, 23, 30));
        QCOMPARE(env->clock.wakeAt, at(19, 0));
        env->clock.zRunTo(at(19, 0, 5));
        QCOMPARE(captions().size(), 1);
        QCOMPARE(env->beeper.count, 2);
        QVERIFY(env->boxes.shown().empty());
    }

    // Start-up's own day is not opened again by a later look at the clock that same day, and a
    // clock set (or a resume) two days on opens that day's notes, not the day in between.
    void clockSetOrResumeLooksAtTheDate()
    {
        startTool("1", "0");
        env->clock.zSetTo(at(18, 20));
        QCOMPARE(captions(), QStringList{"1 Today - today.sav - Saved"});
        QCOMPARE(env->clock.wakeAt, at(19, 0));
        env->clock.zSetTo(at(20, 9, 30));
        QCOMPARE(captions(), (QStringList{"1 Today - today.sav - Saved", "2 Later - later.sav - Saved"}));
        QCOMPARE(env->clock.wakeAt, at(21, 0));
        QCOMPARE(env->beeper.count, 0);
    }

    // Where summer time begins at midnight, the day begins at one: the wake waits for that, where
    // a midnight that does not exist gave a time that is none.
    void aDayWithoutMidnight()
    {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "America/Santiago");
        ::tzset();
        const auto restore = qScopeGuard([zone] {
            zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
            ::tzset();
        });
        QVERIFY(TestEnv::writeFile(env->path("spring.sav"), noteBytes("Spring", "09/11/22")));
        env->clock.time = QDateTime(QDate(2022, 9, 10), QTime(14, 0));
        startTool("1", "0");
        QVERIFY(env->clock.wakeAt.isValid());
        QCOMPARE(env->clock.wakeAt, QDateTime(QDate(2022, 9, 11), QTime(1, 0)));
        env->clock.zRunTo(QDateTime(QDate(2022, 9, 10), QTime(23, 59)));
        QVERIFY(captions().isEmpty());
        env->clock.zRunTo(QDateTime(QDate(2022, 9, 11), QTime(1, 0, 1)));
        QCOMPARE(captions(), QStringList{"1 Spring - spring.sav - Saved"});
    }

    // The setting counts as it stands at the turn, as the settings window may change it.
    void theSettingAtTheTurnCounts_data()
    {
        QTest::addColumn<QByteArray>("atStart");
        QTest::addColumn<int>("atTurn");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("off at start, on at the turn")
            << QByteArray("0") << 1 << QStringList{"1 Tomorrow - tomorrow.sav - Saved"};
        QTest::newRow("on at start, off at the turn")
            << QByteArray("1") << 0 << QStringList{"1 Today - today.sav - Saved"};
    }
    void theSettingAtTheTurnCounts()
    {
        QFETCH(QByteArray, atStart);
        QFETCH(int, atTurn);
        QFETCH(QStringList, opened);
        startTool(atStart.constData(), "0");
        modCommon::wOpenToday = qint16(atTurn);
        env->clock.zRunTo(at(19, 0));
        QCOMPARE(captions(), opened);
    }

    // The program's clock wakes from the event loop when its time has come; a later wake replaces
    // the one that waits, and an empty one cancels it.
    void systemClockWakes()
    {
        platform::SystemClock clock;
        int first = 0;
        int second = 0;
        clock.zWakeAt(QDateTime::currentDateTime().addSecs(3600), [&first] { ++first; });
        clock.zWakeAt(QDateTime::currentDateTime().addMSecs(-1), [&second] { ++second; });
        QTRY_COMPARE(second, 1);
        QCOMPARE(first, 0);
        int third = 0;
        clock.zWakeAt(QDateTime::currentDateTime().addMSecs(200), [&third] { ++third; });
        QTRY_COMPARE(third, 1);
        clock.zWakeAt(QDateTime::currentDateTime().addMSecs(-1), [&third] { ++third; });
        clock.zWakeAt({}, nullptr);
        // A later wake that does run shows that the cancelled one had its chance and did not.
        int fourth = 0;
        clock.zWakeAt(QDateTime::currentDateTime().addMSecs(100), [&fourth] { ++fourth; });
        QTRY_COMPARE(fourth, 1);
        QCOMPARE(third, 1);
        QCOMPARE(second, 1);
    }
};

QTEST_MAIN(TestDayTurn)
#include "tst_dayturn.moc"
