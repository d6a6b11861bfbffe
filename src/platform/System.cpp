#include "platform/System.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

void SystemBeeper::beep()
{
    QApplication::beep();
}

namespace {
// Why a folder cannot be written, in the system's words.
QString zWriteProblem(const QString &strFolder)
{
    QTemporaryFile probe(strFolder + QStringLiteral("/.lumvik-XXXXXX"));
    return probe.open() ? QStringLiteral("cannot be written") : probe.errorString();
}
}

ProgramFolder zChooseProgramFolder(const QString &strOwn, const QString &strData)
{
    if (QFileInfo(strOwn).isWritable())
        return {QDir::toNativeSeparators(strOwn), {}};
    if (QDir().mkpath(strData) && QFileInfo(strData).isWritable())
        return {QDir::toNativeSeparators(strData), {}};
    const QString own = QDir::toNativeSeparators(strOwn);
    const QString data = QDir::toNativeSeparators(strData);
    return {own, QStringLiteral("Neither the program folder nor the per-user folder can be written, so notes cannot "
                                "be saved there and no log is kept.\r\n\r\n") +
                     own + QStringLiteral(": ") + zWriteProblem(strOwn) + QStringLiteral("\r\n") + data +
                     QStringLiteral(": ") + zWriteProblem(strData)};
}

ProgramFolder zFindProgramFolder()
{
    // Asked of the system rather than of the application object: start-up needs the folder
    // before that object exists.
    return zChooseProgramFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                    QStringLiteral("/Lumvik"));
}

QString zFolderKey(const QString &strProgramFolder)
{
    QString folder = QFileInfo(strProgramFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir::fromNativeSeparators(strProgramFolder));
    return QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace platform
