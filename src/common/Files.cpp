// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Files.h"

#include "common/Log.h"
#include "common/ResolvedPaths.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <limits>

using platform::Failure;

namespace modCommon {

// Takes file names out of paths, tells whether two paths name one file, and runs the open and save
// dialogs. Keys and comparisons use the same resolver, zCanonicalPath, so that they can agree.
// Both dialog functions fill in the dialog's properties first and set the action last, then read
// the chosen name back from the dialog.
QString zGetFileFromPath(const QString &strPath)
{
    // A path over 32767 characters is reported here as an overflow and gives an empty name, so the
    // caller sees no exception.
    if (strPath.size() > std::numeric_limits<qint16>::max()) {
        zReportError(platform::makeFailure(platform::err::Overflow), QStringLiteral("zGetFileFromPath"),
                     ReportBox::Shown, ReportLog::Written);
        return QString();
    }
    const qsizetype at = strPath.lastIndexOf(QDir::separator());
    return at < 0 ? QString() : strPath.mid(at + 1);
}

QString zFileKey(const QString &strPath) { return zFileKeyBy(strPath, platform::zCanonicalPath); }
bool zSameFile(const QString &strA, const QString &strB) { return zSameFileBy(strA, strB, platform::zCanonicalPath); }

QString zShowOpenDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir)
{
    ctlDialog.setFilter(strFilter);
    ctlDialog.setFilterIndex(wFilterIndex);
    ctlDialog.setFilename(strFileName);
    ctlDialog.setInitDir(strInitDir);
    ctlDialog.setDialogTitle(strTitle);
    try {
        ctlDialog.setAction(platform::CommonDialog::OpenAction);
    } catch (const Failure &f) {
        // Cancelling arrives as a failure and becomes an empty result; other failures are
        // rethrown.
        if (f.number() == platform::err::Cancel)
            return QString();
        throw;
    }
    // Pending events are handled before the path is returned, so other handlers may run inside
    // this call.
    QCoreApplication::processEvents();
    return ctlDialog.filename();
}

QString zShowSaveDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir)
{
    int lastFailure = 0;
    // Runs one step and keeps only the number of its failure, so the steps after it still run. A
    // later failure replaces an earlier one, but a step that succeeds does not clear it.
    const auto step = [&lastFailure](const std::function<void()> &f) {
        try {
            f();
        } catch (const Failure &failure) {
            lastFailure = failure.number();
        }
    };
    step([&] { ctlDialog.setCancelError(true); });
    step([&] { ctlDialog.setFilter(strFilter); });
    step([&] { ctlDialog.setFilterIndex(wFilterIndex); });
    step([&] { ctlDialog.setFilename(strFileName); });
    step([&] { ctlDialog.setInitDir(strInitDir); });
    step([&] { ctlDialog.setDialogTitle(strTitle); });
    step([&] { ctlDialog.setAction(platform::CommonDialog::SaveAction); });
    step([] { QCoreApplication::processEvents(); });
    // A setter that failed before the user cancelled does not hide the cancel, since the later
    // number has replaced its own.
    return lastFailure == platform::err::Cancel ? QString() : ctlDialog.filename();
}

} // namespace modCommon
