#include "platform/System.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

void SystemBeeper::beep()
{
    QApplication::beep();
}

QString zFindProgramFolder()
{
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own).isWritable())
        return QDir::toNativeSeparators(own);
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lumvik");
    QDir().mkpath(data);
    return QDir::toNativeSeparators(data);
}

QString zFolderKey(const QString &strProgramFolder)
{
    QString folder = QFileInfo(strProgramFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir::fromNativeSeparators(strProgramFolder));
    return QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace platform
