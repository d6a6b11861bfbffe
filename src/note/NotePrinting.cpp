// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NotePrinting.h"

#include "common/Log.h"
#include "common/Separators.h"
#include "common/modCommon.h"
#include "note/frmNote.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>

using namespace modCommon;
using platform::Failure;

namespace note {

namespace {

// The longest piece of a text line that goes on one printed line.
constexpr qsizetype kPrintWidth = 50;
constexpr int kTitleColumn = 20;
constexpr float kHeaderPoints = 6;
constexpr float kTextPoints = 12;

// The temporary print file, there from write() until this goes, however the print ends.
class TempPrintFile {
public:
    TempPrintFile() = default;
    TempPrintFile(const TempPrintFile &) = delete;
    TempPrintFile &operator=(const TempPrintFile &) = delete;
    ~TempPrintFile() { QFile::remove(strTempFile); }

    // The text as the text area holds it, with its line ends, and one line end after it. A link
    // planted at the name is replaced, so the note's text goes nowhere else.
    void write(const QString &strText)
    {
        QString text = strText;
        text.replace(QLatin1Char('\n'), kCrLf);
        platform::zCreateFileAnew(strTempFile, (text + kCrLf).toUtf8(), platform::NewFile::Sync::None);
    }
};

// Where the first piece of a long line ends: after the last space among its first 50
// characters, or, when there is none, after 50 (never inside a surrogate pair).
qsizetype zBreakAt(const QString &strLine)
{
    const qsizetype space = strLine.lastIndexOf(QLatin1Char(' '), kPrintWidth - 1);
    if (space >= 0)
        return space + 1;
    return strLine.at(kPrintWidth - 1).isHighSurrogate() ? kPrintWidth - 1 : kPrintWidth;
}

} // namespace

void zParsePrintText(platform::PrintSurface &surface)
{
    platform::ReadFile file(strTempFile);
    if (!file.isRegular())
        throw Failure(platform::err::PathFileAccess,
                      platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1: not a regular file"),
                                     QDir::toNativeSeparators(strTempFile)));
    QByteArray bytes;
    file.zRead(file.size(), bytes);
    const QString text = QString::fromUtf8(bytes);
    // A line ends at a carriage return, with or without a line feed after it.
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\r'), pos);
        if (end < 0)
            end = text.size();
        QString line = text.mid(pos, end - pos);
        pos = end + 1;
        if (pos < text.size() && text.at(pos) == QLatin1Char('\n'))
            ++pos;
        while (line.size() > kPrintWidth) {
            const qsizetype at = zBreakAt(line);
            surface.printLine(line.left(at));
            line.remove(0, at);
        }
        surface.printLine(line);
    }
}

void zPrintNote(frmNote &note)
{
    try {
        const QString strTitle = note.zTagWord(TagWord::Title);
        const QString strFile = note.zTagWord(TagWord::FilePath);
        platform::CommonDialog &dialog = note.CMDlg1;
        dialog.setCancelError(true);
        try {
            dialog.setAction(platform::CommonDialog::PrintAction);
        } catch (const Failure &f) {
            if (f.number() == platform::err::Cancel)
                return;
            throw;
        }
        const qint16 wcCopies = dialog.Copies();
        // Declared in this order, a failure ends the document begun before the file goes.
        TempPrintFile temp;
        temp.write(note.Text());
        const std::unique_ptr<platform::PrintSurface> surface =
            platform::services().printer->startJob(dialog.printTarget());
        for (int k = 1; k <= wcCopies; ++k) {
            surface->setFontSize(kHeaderPoints);
            surface->printLine(strFile);
            surface->setFontSize(kTextPoints);
            surface->printLine(QString());
            surface->printLine(QString());
            surface->printLineAt(kTitleColumn, strTitle);
            surface->printLine(QString());
            surface->printLine(QString());
            zParsePrintText(*surface);
            surface->endDoc();
        }
        // Only now is it known that the copies were taken: a PDF file is complete on disk.
        surface->zFinish();
    } catch (const Failure &f) {
        zReportError(f, QStringLiteral("mnuFilePrint"), ReportBox::Shown, ReportLog::Written);
    }
}

} // namespace note
