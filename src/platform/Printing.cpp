/*
 * Prints lines of text through one QPainter on a QPrinter, which stands for a real printer or a
 * PDF file. QtPrinter checks the target and hands out a surface; the surface opens its device only
 * when the first font size, line or document end comes, through zBeginDoc. From then on m_inDoc
 * tells whether a document is open and m_y how far down the page it has come. Ending a document
 * ends the painter on a printer, while for a PDF it stays active and the next document takes a new
 * page.
 */
#include "platform/Printing.h"

#include "platform/Failure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

class QtPrintSurface : public PrintSurface {
public:
    explicit QtPrintSurface(PrintTarget target) : m_target(std::move(target)) {}
    ~QtPrintSurface() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    void setFontSize(float points) override
    {
        // The painter must be active first: begin() resets its font, so a size set earlier would
        // be lost.
        zBeginDoc();
        QFont f = m_painter.font();
        f.setPointSizeF(points > 0 ? points : 10);
        m_painter.setFont(f);
    }
    void printLine(const QString &text) override { printLineAt(1, text); }
    void printLineAt(int column, const QString &text) override
    {
        zBeginDoc();
        // Measured on the printer, whose pixels are much finer than the screen's: at 1200 dpi, 12
        // points are 200 pixels.
        const QFontMetricsF fm(m_painter.font(), m_printer.get());
        // Text longer than a page goes on on the next one.
        if (m_y > 0 && m_y + fm.height() > m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height()) {
            m_printer->newPage();
            m_y = 0;
        }
        // Column 5 begins four average widths in; columns below 1 count as 1.
        const qreal x = fm.averageCharWidth() * qMax(0, column - 1);
        // drawText takes the baseline, so the ascent puts the top of the line at m_y.
        m_painter.drawText(QPointF(x, m_y + fm.ascent()), text);
        m_y += fm.height();
    }
    void endDoc() override
    {
        zBeginDoc(); // an empty document still goes out
        m_inDoc = false;
        // The copies of a PDF file share the file: it is ended when the surface goes.
        if (m_target.outputFile.isEmpty())
            m_painter.end();
    }

private:
    void zBeginDoc()
    {
        if (m_inDoc)
            return;
        m_y = 0;
        // Still active between documents only for a PDF, as endDoc ends a printer's painter.
        if (m_painter.isActive()) {
            if (!m_printer->newPage())
                throw Failure(err::PrinterError, QStringLiteral("Printing failed."));
        } else {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (m_target.outputFile.isEmpty()) {
                m_printer->setPrinterName(m_target.printerName);
            } else {
                m_printer->setOutputFormat(QPrinter::PdfFormat);
                m_printer->setOutputFileName(m_target.outputFile);
            }
            if (!m_printer->isValid() || !m_painter.begin(m_printer.get()))
                throw Failure(err::PrinterError, m_target.outputFile.isEmpty()
                                                     ? QStringLiteral("The printer %1 cannot print.").arg(m_target.printerName)
                                                     : QStringLiteral("The file %1 cannot be written.").arg(m_target.outputFile));
        }
        // Set last, so after a failure above the next call tries to begin again.
        m_inDoc = true;
    }

    PrintTarget m_target;
    // Declared before the painter and so destroyed after it: a painter must not outlive its
    // device.
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_inDoc = false;
    qreal m_y = 0;
};

} // namespace

std::unique_ptr<PrintSurface> QtPrinter::startJob(const PrintTarget &target)
{
    if (target.outputFile.isEmpty()) {
        if (target.printerName.isEmpty())
            throw Failure(err::PrinterError, QStringLiteral("No printer and no file was chosen to print to."));
        if (QPrinterInfo::printerInfo(target.printerName).isNull())
            throw Failure(err::PrinterError, QStringLiteral("The printer %1 is not available.").arg(target.printerName));
    }
    // Nothing is opened yet, so a file that cannot be written shows up at the first print.
    return std::make_unique<QtPrintSurface>(target);
}

} // namespace platform
