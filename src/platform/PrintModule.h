// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Identity.h"
#include "platform/Printing.h"

#include <QPageLayout>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// What the print dialog was given: how many copies, and where they go.
struct PrintChoice {
    int copies = 1;
    PrintTarget target;
};

// The page and resolution a PDF printer has.
struct PdfPage {
    QPageLayout layout;
    int resolution = 1200;
};

// A printer opened by name at high resolution: what is painted on its device goes to it.
class ModulePrinter {
public:
    virtual ~ModulePrinter() = default;
    virtual QPagedPaintDevice *device() = 0;
    virtual bool isValid() const = 0;
    virtual int resolution() const = 0;
    // Whether the printer has refused the job.
    virtual bool failed() const = 0;
};

// All that the program takes from Qt's print support. It lives in a module of its own
// (QtPrintModule.cpp) that the program loads when a person first prints (zPrintModule), so that
// no start pays for loading that library. Only Qt's core, gui and widget types cross here.
class PrintModule {
public:
    virtual ~PrintModule() = default;
    virtual bool zHasPrinter(const QString &strName) = 0;
    virtual std::unique_ptr<ModulePrinter> zOpenPrinter(const QString &strName) = 0;
    virtual PdfPage zPdfPage() = 0;
    // Empty when the dialog was cancelled.
    virtual std::optional<PrintChoice> zShowPrintDialog(QWidget *owner) = 0;
};

// The module's one exported routine, found by its name. It gives null to a program of another
// version, whose calls would not match the module's: a package upgraded under a running program
// leaves that program the new version's module to find.
inline constexpr int kPrintModuleVersion =
    identity::kVersionMajor * 1000000 + identity::kVersionMinor * 1000 + identity::kVersionPatch;
inline constexpr char kPrintModuleEntry[] = "zOpenPrintModule";
extern "C" PrintModule *zOpenPrintModule(int wcVersion);

} // namespace platform
