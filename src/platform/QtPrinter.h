// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printing.h"

namespace platform {

// The program's printer: Qt's default printer or the one the print dialog named, or a PDF file.
// Qt's print support is reached through the print module, loaded by the first job (zPrintModule).
class QtPrinter : public Printer {
public:
    std::unique_ptr<PrintSurface> startJob(const PrintTarget &target) override;
};

} // namespace platform
