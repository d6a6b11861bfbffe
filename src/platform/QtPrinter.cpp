// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPrinter.h"

#include "platform/Failure.h"
#include "platform/OpenFile.h"
#include "platform/PrintModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <unistd.h>

namespace platform {

namespace {

// A printer's failure with the printer's name: English for the log, the person's language for the box.
Failure zPrinterFailure(const char *strText, const QString &strName = {})
{
    return Failure(err::PrinterError,
                   strName.isNull() ? zSayIn("QtPrinter", strText) : zSayIn("QtPrinter", strText, strName));
}

class QtPrintSurface : public PrintSurface {
public:
    QtPrintSurface(PrintModule &module, PrintTarget target) : m_module(module), m_target(std::move(target)) {}
    ~QtPrintSurface() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    void setFontSize(float points) override
    {
        zBeginDoc();
        QFont f = m_painter.font();
        f.setPointSizeF(points > 0 ? points : 10);
        m_painter.setFont(f);
    }
    void printLine(const QString &text) override { printLineAt(1, text); }
    void printLineAt(int column, const QString &text) override
    {
        zBeginDoc();
        const QFontMetricsF fm(m_painter.font(), m_device);
        // Text longer than a page goes on on the next one.
        if (m_y > 0 && m_y + fm.height() > m_device->pageLayout().paintRectPixels(m_resolution).height()) {
            zNewPage();
            m_y = 0;
        }
        const qreal x = fm.averageCharWidth() * qMax(0, column - 1);
        m_painter.drawText(QPointF(x, m_y + fm.ascent()), text);
        m_y += fm.height();
    }
    void endDoc() override
    {
        zBeginDoc(); // an empty document still goes out
        m_inDoc = false;
        // The copies of a PDF file share the file: it is ended by zFinish.
        if (m_pdf)
            return;
        if (!m_painter.end() || m_printer->failed())
            throw zPrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "The printer %1 did not take the document."),
                                  m_target.printerName);
    }
    void zFinish() override
    {
        if (!m_pdf)
            return;
        // The engine itself says nothing of a write that failed; the file does.
        if (m_painter.isActive() && !m_painter.end())
            zPdfFailure(QT_TRANSLATE_NOOP("QtPrinter", "the document could not be ended"));
        WrittenFile written;
        zPdfStep([&] { written = m_pdfFile->zCommit(); });
        // And the file is asked once it is in place, as a printer would be asked for its job.
        const ReadFile check(m_target.outputFile);
        if (!check.isRegular() || check.size() != written.size || written.size == 0) {
            ::unlink(zPathBytes(m_target.outputFile).constData());
            zPdfFailure(QT_TRANSLATE_NOOP("QtPrinter", "it was not written whole"));
        }
    }

private:
    [[noreturn]] void zPdfFailure(const QString &strWhy) { zPdfFailure(strWhy, strWhy); }
    // A reason of our own, in English and in the person's language.
    [[noreturn]] void zPdfFailure(const char *strWhy)
    {
        const Said said = zSayIn("QtPrinter", strWhy);
        zPdfFailure(said.english, said.shown);
    }
    [[noreturn]] void zPdfFailure(const QString &strWhy, const QString &strShownWhy)
    {
        const char *const text = QT_TRANSLATE_NOOP("QtPrinter", "The file %1 cannot be written: %2.");
        const QString file = QDir::toNativeSeparators(m_target.outputFile);
        throw Failure(err::PrinterError, QString::fromLatin1(text).arg(file, strWhy),
                      QCoreApplication::translate("QtPrinter", text).arg(file, strShownWhy));
    }
    // A step of the PDF file's own, its failure told as the printer's with the file's reason.
    template <class Step> void zPdfStep(Step step)
    {
        try {
            step();
        } catch (const Failure &) {
            zPdfFailure(m_pdfFile->errorString());
        }
    }

    void zNewPage()
    {
        if (m_device->newPage())
            return;
        if (m_pdf)
            zPdfFailure(m_pdfFile->errorString());
        throw zPrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "The printer %1 did not take a new page."),
                              m_target.printerName);
    }

    void zBeginDoc()
    {
        if (m_inDoc)
            return;
        m_y = 0;
        if (m_painter.isActive()) {
            zNewPage();
            m_inDoc = true;
            return;
        }
        if (m_target.outputFile.isEmpty()) {
            m_printer = m_module.zOpenPrinter(m_target.printerName);
            if (!m_printer->isValid())
                throw zPrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "The printer %1 cannot print."),
                                      m_target.printerName);
            m_device = m_printer->device();
            m_resolution = m_printer->resolution();
        } else {
            // The PDF goes through a file of our own, so a FIFO at the name cannot hold the program,
            // a failed write leaves no file behind and the write's reason is known.
            m_pdfFile = std::make_unique<NewFile>(m_target.outputFile, NewFile::Links::Follow);
            zPdfStep([this] { m_pdfFile->zCreate(); });
            // The page and resolution a PDF printer would have.
            const PdfPage page = m_module.zPdfPage();
            m_pdf = std::make_unique<QPdfWriter>(m_pdfFile.get());
            m_pdf->setResolution(page.resolution);
            m_pdf->setPageLayout(page.layout);
            m_device = m_pdf.get();
            m_resolution = m_pdf->resolution();
        }
        if (!m_painter.begin(m_device)) {
            if (m_pdf)
                zPdfFailure(m_pdfFile->errorString());
            throw zPrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "The printer %1 cannot print."), m_target.printerName);
        }
        m_inDoc = true;
    }

    PrintModule &m_module;
    PrintTarget m_target;
    std::unique_ptr<ModulePrinter> m_printer;
    std::unique_ptr<NewFile> m_pdfFile; // goes after the writer, and with it the file unless finished
    std::unique_ptr<QPdfWriter> m_pdf;
    QPagedPaintDevice *m_device = nullptr;
    int m_resolution = 1200;
    QPainter m_painter;
    bool m_inDoc = false;
    qreal m_y = 0;
};

} // namespace

std::unique_ptr<PrintSurface> QtPrinter::startJob(const PrintTarget &target)
{
    PrintModule &module = zPrintModule();
    if (target.outputFile.isEmpty()) {
        if (target.printerName.isEmpty())
            throw zPrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "No printer and no file was chosen to print to."));
        if (!module.zHasPrinter(target.printerName))
            throw zPrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "The printer %1 is not available."),
                                  target.printerName);
    }
    return std::make_unique<QtPrintSurface>(module, target);
}

} // namespace platform
