#include "common/Files.h"

#include "common/Log.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <functional>
#include <limits>

using platform::Failure;

namespace modCommon {

QString zGetFileFromPath(const QString &strPath)
{
    if (strPath.size() > std::numeric_limits<qint16>::max()) {
        zReportError(platform::makeFailure(platform::err::Overflow), QStringLiteral("zGetFileFromPath"),
                     ReportBox::Shown, ReportLog::Written);
        return QString();
    }
    const qsizetype at = strPath.lastIndexOf(QDir::separator());
    return at < 0 ? QString() : strPath.mid(at + 1);
}

namespace {
// The paths resolved while a SameFileBatch lives; null outside one.
QHash<QString, QString> *gResolved = nullptr;

QString zCanonical(const QString &strPath)
{
    if (!gResolved)
        return QFileInfo(strPath).canonicalFilePath();
    const auto known = gResolved->constFind(strPath);
    if (known != gResolved->constEnd())
        return *known;
    return *gResolved->insert(strPath, QFileInfo(strPath).canonicalFilePath());
}
} // namespace

SameFileBatch::SameFileBatch()
    : m_outer(!gResolved)
{
    if (m_outer)
        gResolved = new QHash<QString, QString>;
}

SameFileBatch::~SameFileBatch()
{
    if (m_outer) {
        delete gResolved;
        gResolved = nullptr;
    }
}

QString zFileKey(const QString &strPath)
{
    const QString resolved = zCanonical(strPath);
    return resolved.isEmpty() ? QLatin1Char('\0') + strPath : resolved;
}

bool zSameFile(const QString &strA, const QString &strB)
{
    if (strA == strB)
        return true;
    const QString a = zCanonical(strA);
    return !a.isEmpty() && a == zCanonical(strB);
}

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
        if (f.number() == platform::err::Cancel)
            return QString();
        throw;
    }
    QCoreApplication::processEvents();
    return ctlDialog.filename();
}

QString zShowSaveDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir)
{
    int lastFailure = 0;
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
    return lastFailure == platform::err::Cancel ? QString() : ctlDialog.filename();
}

} // namespace modCommon
