// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HeldFile.h"

#include "platform/OpenFile.h"
#include "platform/PrivateFolder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

HeldFile::~HeldFile() { zRelease(); }

void HeldFile::zRelease()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock
    m_fd = -1;
}

HeldFile::Take HeldFile::zTake(const QString &strFile, Said &why)
{
    const int fd = ::open(zPathBytes(strFile).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        why = errno == ELOOP ? zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is a link"), zNative(strFile))
                             : zSystemReason(strFile, errno);
        return Take::Refused;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        why = zSystemReason(strFile, errno);
    else if (!S_ISREG(st.st_mode))
        why = zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is not a regular file"), zNative(strFile));
    else if (st.st_uid != ::geteuid())
        why = zOtherUser(strFile, st.st_uid);
    else if (st.st_nlink != 1)
        why = zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 has more than one name (a hard link)"), zNative(strFile));
    // A lock an earlier version made with the user's umask is ours all the same.
    else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)
        why = zSystemReason(strFile, errno);
    if (!why.isEmpty()) {
        ::close(fd);
        return Take::Refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Take::Busy;
        why = zSystemReason(strFile, error);
        return Take::Refused;
    }
    zRelease();
    m_fd = fd;
    return Take::Held;
}

bool HeldFile::zWrite(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    // The last run mostly left what this one writes: a file that holds it already stays as it is,
    // for emptying it waits on the file system's journal (most of the claim's time at start-up).
    QByteArray held(bytes.size() + 1, Qt::Uninitialized);
    if (::pread(m_fd, held.data(), size_t(held.size()), 0) == bytes.size() && held.first(bytes.size()) == bytes)
        return true;
    if (::ftruncate(m_fd, 0) != 0)
        return false;
    return ::pwrite(m_fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
}

} // namespace platform
