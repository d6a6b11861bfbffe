// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/System.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

namespace {
// Without a timer of the wall clock the wake is looked at this often, and no more.
constexpr qint64 kFallbackMs = 60 * 1000;
}

// A timer of the wall clock (CLOCK_REALTIME) that runs out at an absolute time, so a suspend
// cannot hold it back as it holds back the monotonic timers of the event loop; and one that is
// cancelled when the clock is set (TFD_TIMER_CANCEL_ON_SET), which also happens on resume.
class SystemClock::Alarm {
public:
    Alarm() : m_fd(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        // Owned by the application object, so that it never outlives the event loop it uses.
        if (m_fd >= 0) {
            m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, QCoreApplication::instance());
            QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier, [this] { zRing(); });
        } else {
            m_fallback = new QTimer(QCoreApplication::instance());
            m_fallback->setSingleShot(true);
            m_fallback->setTimerType(Qt::VeryCoarseTimer);
            QObject::connect(m_fallback, &QTimer::timeout, m_fallback, [this] { zRing(); });
        }
    }
    ~Alarm()
    {
        delete m_notifier;
        delete m_fallback;
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Alarm(const Alarm &) = delete;
    Alarm &operator=(const Alarm &) = delete;

    void zArm(const QDateTime &when, std::function<void()> wake)
    {
        m_wake = std::move(wake);
        zSetTimer(m_wake ? when.toMSecsSinceEpoch() : -1);
    }

private:
    // -1 disarms.
    void zSetTimer(qint64 atMs)
    {
        if (m_fallback) {
            if (atMs < 0)
                m_fallback->stop();
            else
                m_fallback->start(int(qBound<qint64>(0, atMs - QDateTime::currentMSecsSinceEpoch(), kFallbackMs)));
            return;
        }
        itimerspec timer{};
        if (atMs >= 0) {
            // An all-zero time would disarm the timer instead of making it run out at once.
            timer.it_value.tv_sec = time_t(atMs / 1000);
            timer.it_value.tv_nsec = long(atMs % 1000) * 1000000 + 1;
        }
        ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &timer, nullptr);
    }

    void zRing()
    {
        if (m_fd >= 0) {
            std::uint64_t expirations = 0;
            // ECANCELED says the clock was set; both it and a run-out timer wake.
            if (::read(m_fd, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
                return;
        }
        // A cancelled timer would still run out at its time: the wake arms anew if it wants to.
        zSetTimer(-1);
        if (std::function<void()> wake = std::exchange(m_wake, nullptr))
            wake();
    }

    int m_fd;
    QPointer<QSocketNotifier> m_notifier;
    QPointer<QTimer> m_fallback;
    std::function<void()> m_wake;
};

SystemClock::SystemClock() = default;
SystemClock::~SystemClock() = default;

qint64 SystemClock::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SystemClock::zWakeAt(const QDateTime &when, std::function<void()> wake)
{
    if (!m_alarm)
        m_alarm = std::make_unique<Alarm>();
    m_alarm->zArm(when, std::move(wake));
}

} // namespace platform
