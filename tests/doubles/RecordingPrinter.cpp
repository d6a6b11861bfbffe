#include "RecordingPrinter.h"

#include "platform/Failure.h"

namespace platform {

namespace {

class RecordingSurface : public PrintSurface {
public:
    explicit RecordingSurface(QStringList &calls) : m_calls(calls) {}
    void setFontSize(float points) override { m_calls << QStringLiteral("FontSize=%1").arg(points); }
    void printLine(const QString &text) override { m_calls << QStringLiteral("Print ") + text; }
    void printLineAt(int column, const QString &text) override
    {
        m_calls << QStringLiteral("Print Tab(%1) ").arg(column) + text;
    }
    void endDoc() override { m_calls << QStringLiteral("EndDoc"); }

private:
    QStringList &m_calls;
};

} // namespace

std::unique_ptr<PrintSurface> RecordingPrinter::startJob()
{
    if (fail)
        throw Failure(err::PrinterError, QStringLiteral("No default printer is set up."));
    return std::make_unique<RecordingSurface>(calls);
}

} // namespace platform
