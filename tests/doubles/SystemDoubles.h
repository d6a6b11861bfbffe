#pragma once

#include "platform/System.h"

#include <utility>

namespace platform {

// Test stand-in: the time stands still until a test moves it.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = {}) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Test stand-in: counts the beeps instead of making them.
class CountingBeeper : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

} // namespace platform
