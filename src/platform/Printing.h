#pragma once

#include <QString>
#include <memory>

namespace platform {

// A print job: lines of text in one font size, ended by endDoc.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    virtual void setFontSize(float points) = 0;
    virtual void printLine(const QString &text) = 0;
    // Prints a line whose text begins at the given character column (1-based).
    virtual void printLineAt(int column, const QString &text) = 0;
    virtual void endDoc() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Starts a job on the default printer; fails with 482 when there is none.
    virtual std::unique_ptr<PrintSurface> startJob() = 0;
};

class QtPrinter : public Printer {
public:
    std::unique_ptr<PrintSurface> startJob() override;
};

} // namespace platform
