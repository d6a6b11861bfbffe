// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFolder.h"

#include "platform/FileCalls.h"

#include "platform/OpenFile.h"

#include <QDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString zMode(mode_t mode) { return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')); }

// Whether others could put another folder or file in the place of one the folder holds.
bool zOthersMayRename(const struct stat &st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX); }

// Makes the folder and every missing folder above it, each private to this user.
Said zMakeFolders(const QString &strFolder)
{
    const QByteArray path = zPathBytes(QDir::cleanPath(strFolder));
    for (qsizetype at = path.indexOf('/', 1);; at = path.indexOf('/', at + 1)) {
        const QByteArray step = at < 0 ? path : path.left(at);
        if (::mkdir(step.constData(), 0700) != 0 && errno != EEXIST)
            return zSystemReason(zPathText(step), errno);
        if (at < 0)
            return {};
    }
}

// The state folder may be a link (to another disk); it must be a folder that only this user
// (or root) can change.
Said zWhyNotStateHome(const QString &strFolder)
{
    struct stat st {};
    if (::stat(zPathBytes(strFolder).constData(), &st) != 0)
        return zSystemReason(strFolder, errno);
    if (!S_ISDIR(st.st_mode))
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is not a folder"), zNative(strFolder));
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return zOtherUser(strFolder, st.st_uid);
    if (zOthersMayRename(st))
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 may be written by other users (mode %2)"),
                    zNative(strFolder), zMode(st.st_mode));
    return {};
}

// Why the folder is not a folder of this user's, taken as it stands (no link followed); st is
// what lstat gave.
Said zWhyNotOwnFolder(const QString &strFolder, struct stat &st)
{
    if (::lstat(zPathBytes(strFolder).constData(), &st) != 0)
        return zSystemReason(strFolder, errno);
    if (S_ISLNK(st.st_mode))
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is a link"), zNative(strFolder));
    if (!S_ISDIR(st.st_mode))
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is not a folder"), zNative(strFolder));
    if (st.st_uid != ::geteuid())
        return zOtherUser(strFolder, st.st_uid);
    return {};
}

// A folder of the program's own that holds the private one: this user's, no link, and no one
// else may write in it.
Said zWhyNotOwnParent(const QString &strFolder)
{
    struct stat st {};
    if (const Said why = zWhyNotOwnFolder(strFolder, st); !why.isEmpty())
        return why;
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 may be written by other users (mode %2)"),
                    zNative(strFolder), zMode(st.st_mode));
    return {};
}

// A folder of our own that others may write or enter is made theirs no more (a user whose umask
// is 002 had the recovery copies' "Lumvik" made group-writable): what they could have put there
// is checked all the same, and is not used unless it is ours.
void zTighten(const QString &strFolder, mode_t keep)
{
    struct stat st {};
    const QByteArray path = zPathBytes(strFolder);
    if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 0777 & ~keep) != 0)
        ::chmod(path.constData(), st.st_mode & 07777 & keep);
}

// Makes strName in strParent (mode 0700) when missing.
Said zMakeOne(const QString &strParent, const QString &strName)
{
    const QString path = strParent + QLatin1Char('/') + strName;
    if (::mkdir(zPathBytes(path).constData(), 0700) != 0 && errno != EEXIST)
        return zSystemReason(path, errno);
    return {};
}

} // namespace

QString zNative(const QString &strPath) { return QDir::toNativeSeparators(strPath); }

Said zSystemReason(const QString &strPath, int error)
{
    // The system's own words, in both.
    const QString said = zNative(strPath) + QStringLiteral(": ") + zReason(error);
    return {said, said};
}

Said zOtherUser(const QString &strPath, uid_t uid)
{
    return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 belongs to another user (uid %2)"), zNative(strPath),
                QString::number(uid));
}

QString zXdgHome(const char *strVariable, const QString &strUnderHome)
{
    const QString set = zPathText(qgetenv(strVariable));
    // A relative value is to be ignored, as for every XDG folder.
    return QDir::isAbsolutePath(set) ? QDir::cleanPath(set) : QDir::homePath() + QLatin1Char('/') + strUnderHome;
}

QString zStateHome() { return zXdgHome("XDG_STATE_HOME", QStringLiteral(".local/state")); }

Said zWhyNotPrivate(const QString &strFolder)
{
    struct stat st {};
    if (const Said why = zWhyNotOwnFolder(strFolder, st); !why.isEmpty())
        return why;
    if ((st.st_mode & 0777) != 0700)
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 may be reached by other users (mode %2)"),
                    zNative(strFolder), zMode(st.st_mode));
    return {};
}

RuntimeFolder zStateRunFolder()
{
    const QString home = zStateHome();
    const QString own = home + QStringLiteral("/Lumvik");
    const QString run = own + QStringLiteral("/run");
    // Each step only once the one before it holds.
    Said why = zMakeFolders(home);
    if (why.isEmpty())
        why = zWhyNotStateHome(home);
    if (why.isEmpty())
        why = zMakeOne(home, QStringLiteral("Lumvik"));
    if (why.isEmpty()) {
        zTighten(own, 07755);
        why = zWhyNotOwnParent(own);
    }
    if (why.isEmpty())
        why = zMakeOne(own, QStringLiteral("run"));
    if (why.isEmpty()) {
        zTighten(run, 07700);
        why = zWhyNotPrivate(run);
    }
    if (!why.isEmpty())
        return {{}, why, {}};
    return {run, {}, {}};
}

RuntimeFolder zRuntimeFolder()
{
    const QByteArray set = qgetenv("XDG_RUNTIME_DIR");
    QString passedBy;
    if (!set.isEmpty()) {
        const QString runtime = QDir::cleanPath(zPathText(set));
        if (!QDir::isAbsolutePath(runtime))
            passedBy = QStringLiteral("XDG_RUNTIME_DIR (%1) is not an absolute path").arg(runtime);
        else if (const Said why = zWhyNotPrivate(runtime); !why.isEmpty())
            passedBy = why.english;
        else
            return {runtime, {}, {}};
    }
    RuntimeFolder folder = zStateRunFolder();
    folder.passedBy = passedBy;
    return folder;
}

QByteArray zReadOwnFile(const QString &strFile, qsizetype maxBytes)
{
    const int fd = ::open(zPathBytes(strFile).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        bytes.resize(maxBytes);
        const ssize_t n = ::pread(fd, bytes.data(), size_t(maxBytes), 0);
        bytes.resize(n > 0 ? n : 0);
    }
    ::close(fd);
    return bytes;
}

Said zWhyNotOwnSocket(const QString &strPath, bool &missing)
{
    missing = false;
    struct stat st {};
    if (::lstat(zPathBytes(strPath).constData(), &st) != 0) {
        missing = errno == ENOENT;
        return missing ? Said() : zSystemReason(strPath, errno);
    }
    if (!S_ISSOCK(st.st_mode))
        return zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is not a socket"), zNative(strPath));
    if (st.st_uid != ::geteuid())
        return zOtherUser(strPath, st.st_uid);
    return {};
}

qint64 zPeerUser(int fd, qint64 *pid)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return -1;
    if (pid)
        *pid = cred.pid;
    return cred.uid;
}

} // namespace platform
