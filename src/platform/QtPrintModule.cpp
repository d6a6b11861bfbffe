// SPDX-License-Identifier: GPL-3.0-or-later
// The print module (lumvik-print): the one place that uses Qt's print support.
#include "platform/PrintModule.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

// Puts QPrinter, QPrinterInfo and QPrintDialog behind the PrintModule interface. A caller gets the
// module from zOpenPrintModule and through it checks a printer name, opens that printer, asks for
// PDF page settings or shows the print dialog. An opened printer owns its QPrinter, so the pointer
// from device() is good only while that object lives.
class QtModulePrinter : public ModulePrinter {
public:
    explicit QtModulePrinter(const QString &strName) : m_printer(QPrinter::HighResolution)
    {
        m_printer.setPrinterName(strName);
    }
    QPagedPaintDevice *device() override { return &m_printer; }
    bool isValid() const override { return m_printer.isValid(); }
    int resolution() const override { return m_printer.resolution(); }
    bool failed() const override { return m_printer.printerState() == QPrinter::Error; }

private:
    QPrinter m_printer;
};

class QtPrintModule : public PrintModule {
public:
    bool zHasPrinter(const QString &strName) override { return !QPrinterInfo::printerInfo(strName).isNull(); }
    std::unique_ptr<ModulePrinter> zOpenPrinter(const QString &strName) override
    {
        return std::make_unique<QtModulePrinter>(strName);
    }
    PdfPage zPdfPage() override
    {
        // This printer is only asked for its layout and resolution; nothing is painted on it.
        QPrinter pdfPrinter(QPrinter::HighResolution);
        pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
        return {pdfPrinter.pageLayout(), pdfPrinter.resolution()};
    }
    std::optional<PrintChoice> zShowPrintDialog(QWidget *owner) override
    {
        QPrinter printer;
        QPrintDialog dlg(&printer, owner);
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        PrintChoice chosen;
        chosen.copies = printer.copyCount();
        // Only one target field is filled: QtPrintSurface writes a PDF when outputFile is set and
        // uses printerName otherwise.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            chosen.target.outputFile = printer.outputFileName();
        else
            chosen.target.printerName = printer.printerName();
        return chosen;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT PrintModule *zOpenPrintModule(int wcVersion)
{
    // One module serves all calls and stays owned here, so the caller must not delete it; a
    // version mismatch gives null.
    static QtPrintModule module;
    return wcVersion == kPrintModuleVersion ? &module : nullptr;
}

} // namespace platform
