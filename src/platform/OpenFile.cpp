// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpenFile.h"

#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/Utf8.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// U+DC80 to U+DCFF: a byte of a name that is no UTF-8.
constexpr char16_t kByteBase = 0xDC00;
bool zIsHeldByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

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

qint64 zMilliseconds(const struct timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }

// Every byte through the services' disk write, or the system's. 0, or the errno of the write
// that failed.
int zWriteAll(int fd, const char *data, qint64 len)
{
    const DiskWrite &step = services().diskWrite;
    while (len > 0) {
        const qint64 n = step ? step(fd, data, len) : qint64(::write(fd, data, size_t(len)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        len -= n;
    }
    return 0;
}

QString zReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Valid UTF-8 as text, a byte order mark in front kept as a character of the name.
QString zFromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QByteArray zFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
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

QByteArray zPathBytes(const QString &strPath)
{
    const bool holdsBytes =
        std::any_of(strPath.cbegin(), strPath.cend(), [](QChar c) { return zIsHeldByte(c.unicode()); });
    if (!holdsBytes)
        return strPath.toUtf8();
    QByteArray bytes;
    qsizetype run = 0; // where the text not yet encoded begins
    for (qsizetype i = 0; i < strPath.size(); ++i) {
        const char16_t c = strPath.at(i).unicode();
        // A low surrogate after a high one is half of a character, not a byte.
        if (!zIsHeldByte(c) || (i > 0 && strPath.at(i - 1).isHighSurrogate()))
            continue;
        bytes += QStringView(strPath).sliced(run, i - run).toUtf8();
        bytes += char(c - kByteBase);
        run = i + 1;
    }
    bytes += QStringView(strPath).sliced(run).toUtf8();
    return bytes;
}

QString zPathText(QByteArrayView bytes)
{
    if (zIsValidUtf8(bytes))
        return zFromUtf8(bytes);
    QString text;
    qsizetype run = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype n = zUtf8SequenceAt(bytes, i);
        if (n > 0) {
            i += n;
            continue;
        }
        text += zFromUtf8(bytes.sliced(run, i - run));
        text += QChar(char16_t(kByteBase + static_cast<unsigned char>(bytes[i])));
        run = ++i;
    }
    text += zFromUtf8(bytes.sliced(run));
    return text;
}

ReadFile::ReadFile(const QString &strFile)
{
    const QByteArray path = zPathBytes(strFile);
    m_fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    try {
        zTakeFacts(path, AT_FDCWD, errno);
    } catch (const Failure &f) {
        throw Failure(f.number(), QDir::toNativeSeparators(strFile) + QStringLiteral(": ") + f.description());
    }
}

ReadFile::ReadFile(int dirFd, const QByteArray &name)
{
    m_fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    zTakeFacts(name, dirFd, errno);
}

ReadFile::~ReadFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void ReadFile::zTakeFacts(const QByteArray &path, int dirFd, int openError)
{
    struct stat st {};
    if (m_fd < 0) {
        // A socket cannot be opened at all: asked of its name, it is still no regular file.
        if (::fstatat(dirFd, path.constData(), &st, 0) == 0 && !S_ISREG(st.st_mode)) {
            m_folder = S_ISDIR(st.st_mode);
            return;
        }
        throw zSystemFailure(openError);
    }
    if (::fstat(m_fd, &st) != 0) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        throw zSystemFailure(error);
    }
    m_regular = S_ISREG(st.st_mode);
    m_folder = S_ISDIR(st.st_mode);
    m_size = st.st_size;
    m_modified = zMilliseconds(st.st_mtim);
    if (!m_regular) {
        // Nothing is read from it, and a FIFO is not held open.
        ::close(m_fd);
        m_fd = -1;
    }
}

void ReadFile::zRead(qint64 maxBytes, QByteArray &into)
{
    // The size known, one read is enough for a small file; asking again for the end costs a
    // call for every file of a folder.
    const qint64 wanted = m_fd < 0 ? 0 : qMin(maxBytes, qMax<qint64>(m_size, 0));
    into.resize(wanted);
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(m_fd, into.data() + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw zSystemFailure(errno);
        if (n == 0)
            break;
        got += n;
    }
    into.truncate(got);
}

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
        setErrorString(QStringLiteral("changed by another program while it was being saved"));
        throw Failure(err::FileAlreadyExists, QDir::toNativeSeparators(m_file) + QStringLiteral(": ") + errorString());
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
            if (check(&displaced)) {
                ::unlink(temp);
                return true;
            }
            if (::renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_EXCHANGE) != 0) {
                // Theirs is kept where it stands, never removed as a file of ours left behind.
                const int error = errno;
                const QString kept = QDir::toNativeSeparators(displaced);
                m_temp.clear();
                setErrorString(zReason(error));
                throw Failure(err::PathFileAccess, QDir::toNativeSeparators(m_file) + QStringLiteral(": ") +
                                                       errorString() + QStringLiteral("; what stood there is in ") +
                                                       kept);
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

bool zIsRegularFile(const QString &strFile)
{
    struct stat st {};
    return ::stat(zPathBytes(strFile).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString zCanonicalPath(const QString &strPath)
{
    char *resolved = ::realpath(zPathBytes(strPath).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString path = zPathText(resolved);
    std::free(resolved);
    return path;
}

int zRemoveFile(const QString &strFile) { return ::unlink(zPathBytes(strFile).constData()) == 0 ? 0 : errno; }

QString zPathAsListed(const QString &strShown)
{
    struct stat st {};
    const QByteArray shown = zPathBytes(strShown);
    if (!strShown.contains(QChar::ReplacementCharacter) || ::lstat(shown.constData(), &st) == 0)
        return strShown;
    const qsizetype slash = strShown.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return strShown;
    const QString folder = strShown.left(slash + 1);
    const QString name = strShown.mid(slash + 1);
    QString found;
    try {
        for (const FolderEntry &e : zFolders().zOpenFolder(folder)->zList([](QByteArrayView) { return true; })) {
            if (QFile::decodeName(e.name) != name)
                continue;
            if (!found.isEmpty())
                return strShown; // two names look the same: which one is not known
            found = folder + zPathText(e.name);
        }
    } catch (const Failure &) {
        return strShown;
    }
    return found.isEmpty() ? strShown : found;
}

void zAppendToFile(const QString &strFile, const QByteArray &bytes)
{
    const auto fail = [&strFile](const QString &reason) {
        throw Failure(err::PathFileAccess, QDir::toNativeSeparators(strFile) + QStringLiteral(": ") + reason);
    };
    const int fd = ::open(zPathBytes(strFile).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        fail(zReason(errno));
    struct stat st {};
    int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(QStringLiteral("not a regular file"));
    }
    if (error == 0)
        error = zWriteAll(fd, bytes.constData(), bytes.size());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        fail(zReason(error));
}

} // namespace platform
