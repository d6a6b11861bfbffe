// SPDX-License-Identifier: GPL-3.0-or-later
// A printer that records what is printed.
#include "RecordingPrinter.h"

#include "platform/Failure.h"

namespace platform {

namespace {

// Plays the printer by writing what is printed as text into a list the printer keeps. Starting a
// job notes its target, then hands out a surface holding a reference to that list, so the printer
// must outlive its surfaces. The surface remembers whether a document is open, which decides if
// its destruction still adds an EndDoc entry.
class RecordingSurface : public PrintSurface {
public:
    RecordingSurface(QStringList &calls, int failAtLine) : m_calls(calls), m_failAtLine(failAtLine) {}
    // A document left open is ended, as the real surface ends it.
    ~RecordingSurface() override
    {
        if (m_inDoc)
            m_calls << QStringLiteral("EndDoc");
    }
    void setFontSize(float points) override { record(QStringLiteral("FontSize=%1").arg(points)); }
    void printLine(const QString &text) override { printed(QStringLiteral("Print ") + text); }
    void printLineAt(int column, const QString &text) override
    {
        printed(QStringLiteral("Print Tab(%1) ").arg(column) + text);
    }
    void endDoc() override
    {
        // Cleared so that the destructor does not add a second EndDoc.
        m_inDoc = false;
        m_calls << QStringLiteral("EndDoc");
    }
    void zFinish() override {}

private:
    void record(const QString &call)
    {
        // Setting a font size opens the document too, so a job dropped after that alone leaves
        // FontSize and EndDoc.
        m_inDoc = true;
        m_calls << call;
    }
    void printed(const QString &call)
    {
        // Counted before recording: with m_failAtLine 2 the first line is recorded, and the second
        // throws and leaves no entry. At 0 nothing fails, as the count is already 1 at the first
        // line.
        if (++m_lines == m_failAtLine)
            throw Failure(err::PrinterError, QStringLiteral("The printer stopped."));
        record(call);
    }

    QStringList &m_calls;
    int m_failAtLine;
    int m_lines = 0;
    bool m_inDoc = false;
};

} // namespace

std::unique_ptr<PrintSurface> RecordingPrinter::startJob(const PrintTarget &target)
{
    // Noted before the failure test, so a start that fails still leaves its target here. An output
    // file takes precedence over a printer name.
    targets << (target.outputFile.isEmpty() ? QStringLiteral("printer ") + target.printerName
                                            : QStringLiteral("file ") + target.outputFile);
    if (fail)
        throw Failure(err::PrinterError, QStringLiteral("No printer and no file was chosen to print to."));
    return std::make_unique<RecordingSurface>(calls, failAtLine);
}

} // namespace platform
