// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Trash.h"

#include "platform/OpenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <unistd.h>

namespace platform {

namespace {

// The trash folders the freedesktop rules allow for a file: the user's trash, and the two of the
// file's own disk, whose root is strRoot.
bool zIsTrashFolder(const QString &strFolder, const QString &strRoot)
{
    const QString uid = QString::number(::getuid());
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString folder = QFileInfo(strFolder).canonicalFilePath();
    const QDir root(strRoot);
    for (const QString &trash : {data.filePath(QStringLiteral("Trash")), root.filePath(QStringLiteral(".Trash-") + uid),
                                 root.filePath(QStringLiteral(".Trash/") + uid)})
        if (!folder.isEmpty() && folder == QFileInfo(trash).canonicalFilePath())
            return true;
    return false;
}

} // namespace

QString zMoveToTrash(const QString &strFile)
{
    // A name that is not UTF-8 reaches Qt's trash under another name.
    if (QFile::encodeName(strFile) != zPathBytes(strFile) || QFileInfo(strFile).isDir())
        return {};
    const QString file = QFileInfo(strFile).absoluteFilePath();
    // The user's trash is made first: where Qt 6.4 cannot make it (the data folder does not
    // exist yet, or cannot be written) it takes the working folder for the trash.
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataPath.isEmpty() || !QDir().mkpath(dataPath))
        return {};
    const QDir data(dataPath);
    const QString home = data.filePath(QStringLiteral("Trash"));
    if (!QFileInfo(home).isDir() &&
        !data.mkdir(QStringLiteral("Trash"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    const QString root = QStorageInfo(QFileInfo(file).absolutePath()).rootPath();
    QString inTrash;
    if (!QFile::moveToTrash(file, &inTrash))
        return {};
    const QFileInfo moved(inTrash);
    const QDir files = moved.dir();
    QDir trash = files;
    if (files.dirName() == QLatin1String("files") && trash.cdUp() && zIsTrashFolder(trash.path(), root))
        return inTrash;
    // Not a trash: the file goes back, and what was made for it there goes too.
    if (!QFile::rename(inTrash, file))
        return inTrash;
    QFile::remove(trash.filePath(QStringLiteral("info/") + moved.fileName() + QStringLiteral(".trashinfo")));
    trash.rmdir(QStringLiteral("info"));
    trash.rmdir(QStringLiteral("files"));
    return {};
}

} // namespace platform
