// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/System.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <vector>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// Found before the language is chosen: the problem is kept in English and translated when shown.
const char *const kNoFolder =
    QT_TRANSLATE_NOOP("System", "Neither the program folder nor the per-user folder can "
                                "be written, so notes cannot be saved there and no log is kept.");
// The reasons of ours after a folder's name; the system's own are its words.
const char *const kSystemFolder = QT_TRANSLATE_NOOP("System", "a system folder, where nothing is written");
// Also the fallback of zWriteProblem, for a folder that was refused although the probe file could
// be made there.
const char *const kCannotWrite = QT_TRANSLATE_NOOP("System", "cannot be written");
} // namespace

namespace {
// Why a folder cannot be written, in the system's words.
QString zWriteProblem(const QString &strFolder)
{
    // Made only to learn the error: the X's become a unique name, and the file goes again when
    // probe leaves scope.
    QTemporaryFile probe(strFolder + QStringLiteral("/.lumvik-XXXXXX"));
    return probe.open() ? QString::fromLatin1(kCannotWrite) : probe.errorString();
}

// A folder as the file system knows it: links followed, when it exists.
QString zResolvedFolder(const QString &strFolder)
{
    // canonicalFilePath is empty for a path that does not exist, so such a folder is compared by
    // its cleaned text.
    const QString resolved = QFileInfo(strFolder).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QDir::fromNativeSeparators(strFolder)) : resolved;
}
}

bool zIsSystemFolder(const QString &strFolder, const QString &strInstalledBinDir)
{
    const QString folder = zResolvedFolder(strFolder);
    if (!strInstalledBinDir.isEmpty() && folder == zResolvedFolder(strInstalledBinDir))
        return true;
    for (const QString &system : {QStringLiteral("/usr"), QStringLiteral("/opt")}) {
        // The added slash keeps the match to whole names: /usr/bin counts, /usrlocal does not.
        if (folder == system || folder.startsWith(system + QLatin1Char('/')))
            return true;
    }
    return false;
}

ProgramFolder zChooseProgramFolder(const QString &strOwn, const QString &strData, const QString &strInstalledBinDir)
{
    // Kept for the end as well, where it decides both the folder returned and the reason given for
    // strOwn.
    const bool system = zIsSystemFolder(strOwn, strInstalledBinDir);
    if (!system && QFileInfo(strOwn).isWritable())
        return {QDir::toNativeSeparators(strOwn), {}};
    // Reached only once strOwn is refused, so the per-user folder is not created needlessly.
    // mkpath also succeeds when the folder exists.
    if (QDir().mkpath(strData) && QFileInfo(strData).isWritable())
        return {QDir::toNativeSeparators(strData), {}};
    const QString own = QDir::toNativeSeparators(strOwn);
    const QString data = QDir::toNativeSeparators(strData);
    // zShownFolderProblem takes this text apart again: the English heading first, then lines that
    // end in ": " and a reason. A change of this layout has to be made there too.
    return {system ? data : own, QString::fromLatin1(kNoFolder) + QStringLiteral("\r\n\r\n") + own +
                                     QStringLiteral(": ") +
                                     (system ? QString::fromLatin1(kSystemFolder) : zWriteProblem(strOwn)) +
                                     QStringLiteral("\r\n") + data + QStringLiteral(": ") + zWriteProblem(strData)};
}

QString zShownFolderProblem(const QString &strProblem)
{
    const QString english = QString::fromLatin1(kNoFolder);
    if (!strProblem.startsWith(english))
        return strProblem;
    // The rest begins with two line ends, so the first two entries are empty and the join below
    // restores the blank line.
    QStringList lines = strProblem.mid(english.size()).split(QStringLiteral("\r\n"));
    for (QString &line : lines) {
        for (const char *reason : {kSystemFolder, kCannotWrite}) {
            const QString after = QStringLiteral(": ") + QString::fromLatin1(reason);
            // The 2 spares the ": ". For "/data: cannot be written" after has 19 characters, 17
            // are cut and "/data: " stays for the translation.
            if (line.endsWith(after))
                line = line.chopped(after.size() - 2) + QCoreApplication::translate("System", reason);
        }
    }
    return QCoreApplication::translate("System", kNoFolder) + lines.join(QStringLiteral("\r\n"));
}

QString zCannotWrite(const QString &strFolder)
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(strFolder));
    const QByteArray path = QFile::encodeName(folder);
    // Only folders made by this call, so those that stood before are not removed at the end.
    std::vector<QByteArray> made;
    QString reason;
    // Each folder on the way in turn, so that the reason is the system's for the one that failed.
    for (qsizetype at = path.indexOf('/', 1); reason.isEmpty(); at = path.indexOf('/', at + 1)) {
        // For /home/a/b the steps are /home, /home/a and, once no slash is left, the whole path.
        const QByteArray step = at < 0 ? path : path.left(at);
        if (::mkdir(step.constData(), 0700) == 0)
            made.push_back(step);
        else if (errno != EEXIST)
            reason = QString::fromLocal8Bit(std::strerror(errno));
        // Without this the search would start over at 0, find the leading slash and try an empty
        // path.
        if (at < 0)
            break;
    }
    if (reason.isEmpty()) {
        const QByteArray probe = path + "/.lumvik-probe-" + QByteArray::number(::getpid());
        // O_EXCL lets this succeed only for a file created here, so the unlink below cannot take
        // away one that was there before.
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            reason = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            ::close(fd);
            ::unlink(probe.constData());
        }
    }
    // Deepest first, since rmdir takes only empty folders; one that something else was put into
    // meanwhile stays.
    for (auto m = made.rbegin(); m != made.rend(); ++m)
        ::rmdir(m->constData());
    return reason.isEmpty() ? QString() : QDir::toNativeSeparators(folder) + QStringLiteral(": ") + reason;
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
    const QString folder = zResolvedFolder(strProgramFolder);
    // The first 16 hex digits are 64 bits of the hash of the resolved path, so a renamed folder
    // gets another key.
    return QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString zInstanceKey(const QString &strProgramFolder)
{
    struct stat st {};
    const QString user = QString::number(::getuid());
    if (::stat(QFile::encodeName(strProgramFolder).constData(), &st) != 0)
        return user + QLatin1Char('-') + zFolderKey(strProgramFolder);
    // User 1000 with device 2051 and inode 6699 gives "1000-803-1a2b".
    return QStringLiteral("%1-%2-%3").arg(user).arg(quint64(st.st_dev), 0, 16).arg(quint64(st.st_ino), 0, 16);
}

} // namespace platform
