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
    explicit QtPrintSurface(const QPrinterInfo &info) : m_printer(info, QPrinter::HighResolution)
    {
        if (!m_painter.begin(&m_printer))
            throw makeFailure(err::PrinterError);
        m_y = 0;
    }
    ~QtPrintSurface() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    void setFontSize(float points) override
    {
        QFont f = m_painter.font();
        f.setPointSizeF(points > 0 ? points : 10);
        m_painter.setFont(f);
    }
    void printLine(const QString &text) override { printLineAt(1, text); }
    void printLineAt(int column, const QString &text) override
    {
        const QFontMetricsF fm(m_painter.font(), &m_printer);
        if (m_y + fm.height() > m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height()) {
            m_printer.newPage();
            m_y = 0;
        }
        const qreal x = fm.averageCharWidth() * qMax(0, column - 1);
        m_painter.drawText(QPointF(x, m_y + fm.ascent()), text);
        m_y += fm.height();
    }
    void endDoc() override { m_painter.end(); }

private:
    QPrinter m_printer;
    QPainter m_painter;
    qreal m_y;
};

} // namespace

std::unique_ptr<PrintSurface> QtPrinter::startJob()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw Failure(err::PrinterError, QStringLiteral("No default printer is set up."));
    return std::make_unique<QtPrintSurface>(info);
}

} // namespace platform
