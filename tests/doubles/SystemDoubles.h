// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that stands still until a test moves it, and a beep that is counted.
#pragma once

#include "platform/System.h"

#include <functional>
#include <utility>

namespace platform {

// Test stand-in: the time stands still until a test moves it; a wake runs when the test moves
// the time past it or sets the clock.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = {}) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    void zWakeAt(const QDateTime &when, std::function<void()> wake) override
    {
        wakeAt = when;
        m_wake = std::move(wake);
    }
    // The clock runs on to t: the waiting wake runs when its time has come.
    void zRunTo(const QDateTime &t)
    {
        time = t;
        if (m_wake && time >= wakeAt)
            zRing();
    }
    // The clock is set to t, or the machine wakes at t: the waiting wake runs, whatever its time.
    void zSetTo(const QDateTime &t)
    {
        time = t;
        if (m_wake)
            zRing();
    }
    bool zWaiting() const { return bool(m_wake); }

    QDateTime time;
    QDateTime wakeAt; // of the wake that waits, or waited last

private:
    void zRing() { std::exchange(m_wake, nullptr)(); }
    std::function<void()> m_wake;
};

// Test stand-in: counts the beeps instead of making them.
class CountingBeeper : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

} // namespace platform
