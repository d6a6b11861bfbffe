// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReadFile.h"

#include "platform/Failure.h"
#include "platform/FileCalls.h"
#include "platform/Folders.h"
#include "platform/OpenFile.h"

#include <QDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ReadFile::ReadFile(const QString &strFile)
{
    const QByteArray path = zPathBytes(strFile);
    m_fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    try {
        zTakeFacts(path, AT_FDCWD, errno);
    } catch (const Failure &f) {
        throw f.zAbout(QDir::toNativeSeparators(strFile) + QStringLiteral(": "));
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

} // namespace platform
