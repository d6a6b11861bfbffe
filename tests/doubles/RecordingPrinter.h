// SPDX-License-Identifier: GPL-3.0-or-later
// A printer that records what is printed.
#pragma once

#include "platform/Printing.h"

#include <QStringList>

namespace platform {

// Test stand-in: keeps what was printed, one entry per call.
class RecordingPrinter : public Printer {
public:
    std::unique_ptr<PrintSurface> startJob(const PrintTarget &target) override;
    QStringList calls;
    // One entry per print command: "printer <name>" or "file <path>".
    QStringList targets;
    bool fail = false; // when set, starting fails as with nothing chosen to print to
    int failAtLine =
        0; // when set, the line with this number (from 1, over the whole job) fails as a printer that stops
};

} // namespace platform
