// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NewFile.h"

#include "platform/Failure.h"
#include "platform/FileCalls.h"
#include "platform/OpenFile.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The name a NewFile writes under: hidden, beside its target, a random part, and a mark of ours,
// so that the next start can tell it from anyone else's file. The target's name is cut short
// enough for the whole to stay within a name's 255 bytes.
const QByteArray kTempMark = QByteArrayLiteral(".lumvik-tmp");
constexpr qsizetype kTempBase = 200;

QByteArray zTempName(const QByteArray &base, quint32 random)
{
    return '.' + base.left(kTempBase) + '.' + QByteArray::number(random, 36) + kTempMark;
}

// Whether the name is one zTempName gives, for any base or for the one given.
bool zIsTempName(QByteArrayView name, const QByteArray &base)
{
    if (!name.startsWith('.') || !name.endsWith(kTempMark))
        return false;
    const QByteArrayView inner = name.sliced(1, name.size() - 1 - kTempMark.size());
    const qsizetype dot = inner.lastIndexOf('.');
    if (dot <= 0 || dot == inner.size() - 1)
        return false;
    const QByteArrayView random = inner.sliced(dot + 1);
    if (random.size() > 7 || !std::all_of(random.begin(), random.end(),
                                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
        return false;
    return base.isEmpty() || inner.first(dot) == base.left(kTempBase);
}

// The file a chain of links at path ends in; path itself when it is no link. (A link whose
// target is missing leads to where that target would be, so the save creates it there.)
QByteArray zFollowLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(qMax<qsizetype>(st.st_size, 0) + 256, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return path;
        target.truncate(n);
        path = target.startsWith('/') ? target : zFolderOf(path) + '/' + target;
    }
    return path;
}

} // namespace

NewFile::NewFile(const QString &strFile, Links links, Sync sync) : m_file(strFile), m_links(links), m_sync(sync) {}

NewFile::~NewFile() { zDrop(); }

void NewFile::zCreate()
{
    const QByteArray path = zPathBytes(m_file);
    m_target = m_links == Links::Follow ? zFollowLinks(path) : path;
    struct stat st {};
    mode_t mode = 0666;
    if (::lstat(m_target.constData(), &st) == 0) {
        // Found out now, not once the whole file is written.
        if (S_ISDIR(st.st_mode))
            zFail(EISDIR);
        if (m_links == Links::Follow && S_ISREG(st.st_mode)) {
            // Replacing a file the user may not write would go behind the back of its permissions.
            if (::access(m_target.constData(), W_OK) != 0)
                zFail(errno);
            mode = st.st_mode & 07777;
        }
    }
    const QByteArray folder = zFolderOf(m_target);
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray base = m_target.mid(slash + 1);
    // A note's own earlier save that a kill cut short goes now.
    if (m_sync == Sync::ToDisk)
        zRemoveLeftTemps(zPathText(folder), base);
    for (int tries = 0; tries < 100 && m_fd < 0; ++tries) {
        m_temp = folder + '/' + zTempName(base, QRandomGenerator::global()->generate());
        m_fd = ::open(m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    // Held until the file is closed: a lock nobody holds marks a file a kill left behind.
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (m_fd < 0) {
        const int error = errno;
        m_temp.clear();
        zFail(error);
    }
    if (mode != 0666 && ::fchmod(m_fd, mode) != 0)
        zFail(errno);
    QIODevice::open(QIODevice::WriteOnly);
}

qint64 NewFile::writeData(const char *data, qint64 len)
{
    if (m_writeError == 0)
        m_writeError = m_fd < 0 ? EBADF : zWriteAll(m_fd, data, len);
    if (m_writeError == 0)
        return len;
    setErrorString(zReason(m_writeError));
    return -1;
}

void NewFile::zWrite(const QByteArray &bytes)
{
    if (write(bytes) != bytes.size())
        zFail(m_writeError);
}

WrittenFile NewFile::zCommit(const ReplaceCheck &check)
{
    if (m_writeError != 0)
        zFail(m_writeError);
    if (m_fd < 0)
        zFail(EBADF);
    struct stat st {};
    if ((m_sync == Sync::ToDisk && ::fsync(m_fd) != 0) || ::fstat(m_fd, &st) != 0)
        zFail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        zFail(errno);
    if (!check) {
        if (::rename(m_temp.constData(), m_target.constData()) != 0)
            zFail(errno);
    } else if (!zReplaceChecked(check)) {
        zDrop();
        const char *const changed =
            QT_TRANSLATE_NOOP("platform::Failure", "changed by another program while it was being saved");
        setErrorString(QString::fromLatin1(changed));
        throw Failure(err::FileAlreadyExists, QString::fromLatin1(changed))
            .zAbout(QDir::toNativeSeparators(m_file) + QStringLiteral(": "));
    }
    m_temp.clear();
    QIODevice::close();
    return {qint64(st.st_size), zMilliseconds(st.st_mtim)};
}

bool NewFile::zReplaceChecked(const ReplaceCheck &check)
{
    const char *temp = m_temp.constData();
    const char *target = m_target.constData();
    // A few rounds at most: each is lost only to another program that made or removed the file
    // in between.
    for (int round = 0; round < 3; ++round) {
        if (::renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_EXCHANGE) == 0) {
            // The new file stands at the name; what it replaced stands at the temporary one.
            const QString displaced = zPathText(m_temp);
            bool replaced = false;
            try {
                replaced = check(&displaced);
            } catch (...) {
                // Theirs goes back to its name; where it cannot, it is never dropped as a file of ours.
                if (::renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_EXCHANGE) != 0)
                    m_temp.clear();
                throw;
            }
            if (replaced) {
                ::unlink(temp);
                return true;
            }
            if (::renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_EXCHANGE) != 0) {
                // Theirs is kept where it stands, never removed as a file of ours left behind.
                const int error = errno;
                const QString kept = QDir::toNativeSeparators(displaced);
                m_temp.clear();
                setErrorString(zReason(error));
                throw Failure(err::PathFileAccess,
                              zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1: %2; what stood there is in %3"),
                                   QDir::toNativeSeparators(m_file), errorString(), kept));
            }
            return false;
        }
        if (errno == ENOENT) {
            if (!check(nullptr))
                return false;
            if (::renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
                return true;
            if (errno == EEXIST)
                continue;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            zFail(errno);
        // A file system that cannot swap two names: asked just before the rename instead.
        const QString current = zPathText(m_target);
        if (!check(zIsRegularFile(current) ? &current : nullptr))
            return false;
        if (::rename(temp, target) != 0)
            zFail(errno);
        return true;
    }
    return false;
}

void NewFile::zFail(int error)
{
    zDrop();
    setErrorString(zReason(error));
    throw Failure(err::PathFileAccess, QDir::toNativeSeparators(m_file) + QStringLiteral(": ") + errorString());
}

void NewFile::zDrop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
    if (isOpen())
        QIODevice::close();
}

int zRemoveLeftTemps(const QString &strFolder, const QByteArray &strBase)
{
    const QByteArray folder = zPathBytes(strFolder);
    DIR *dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return 0;
    const uid_t me = ::geteuid();
    int removed = 0;
    while (const struct dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (!zIsTempName(name, strBase))
            continue;
        const int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        // Only a plain file of this user's that no living writer holds.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlinkat(::dirfd(dir), e->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

} // namespace platform
