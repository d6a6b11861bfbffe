// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SystemDoubles.h"

#include "platform/Services.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every target does before reading its input.
inline QByteArray zFuzzBytes(const uint8_t *data, size_t size)
{
    // Failures are logged with a time stamp; there is no log file, but the clock is read.
    static platform::FixedClock clock;
    platform::services().clock = &clock;
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A property of the target that does not hold: the fuzzer keeps the input that broke it.
inline void zCheck(bool ok)
{
    if (!ok)
        std::abort();
}
