#pragma once

#include "platform/Printing.h"

#include <QStringList>

namespace platform {

// Test stand-in: keeps what was printed, one entry per call.
class RecordingPrinter : public Printer {
public:
    std::unique_ptr<PrintSurface> startJob() override;
    QStringList calls;
    bool fail = false; // when set, starting a job fails as with no default printer
};

} // namespace platform
