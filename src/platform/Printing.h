// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

namespace platform {

// Where the print dialog sends the copies: a printer by name, or a PDF file.
struct PrintTarget {
    QString printerName;
    QString outputFile; // when set, the copies go into this PDF file and the printer name is not used
};

// The copies of one print command, each a document of its own: lines of text in one font size,
// each document ended by endDoc. A print after endDoc begins the next document. zFinish ends the
// job; destroying the surface without it ends a document still open and leaves no PDF file.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    virtual void setFontSize(float points) = 0;
    virtual void printLine(const QString &text) = 0;
    // Prints a line whose text begins at the given character column (1-based).
    virtual void printLineAt(int column, const QString &text) = 0;
    // On a printer the document goes out as a job of its own; in a PDF file the next one
    // follows on a new page of the same file.
    virtual void endDoc() = 0;
    // After the last copy: a PDF file is completed and put in place. Fails with the reason when
    // the file could not be written whole, and then no file is left behind.
    virtual void zFinish() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Opens the target for the copies of one print command; fails with 482 when it names
    // neither a printer nor a file, or a printer that is not there.
    virtual std::unique_ptr<PrintSurface> startJob(const PrintTarget &target) = 0;
};

} // namespace platform
