// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalSocket.h"

#include "platform/OpenFile.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// The path as a socket address; false, with ENAMETOOLONG, where it does not fit.
bool zAddress(const QString &strPath, sockaddr_un &address)
{
    const QByteArray path = zPathBytes(strPath);
    address = {};
    address.sun_family = AF_UNIX;
    // The path must leave room for its closing zero byte, since chmod and unlink later read
    // sun_path as a C string. With a sun_path of 108 bytes, a path of 107 fits and one of 108 is
    // refused.
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

const sockaddr *zRaw(const sockaddr_un &address) { return reinterpret_cast<const sockaddr *>(&address); }

// Closes a socket that failed; -1, with the failure's errno kept.
int zFail(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// Whether the socket came ready for events (or failed, which the next call says) in time.
bool zWait(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd ready{fd, events, 0};
        // The time left is worked out anew on each turn, so a signal doesn't restart the wait.
        // Once the deadline has passed it is 0, and poll only looks and returns.
        const int n = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (n >= 0 || errno != EINTR)
            return n > 0;
    }
}

} // namespace

int zListenLocal(const QString &strPath)
{
    sockaddr_un address;
    if (!zAddress(strPath, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // When the name is already taken, bind fails and the file there stays: only a socket this call
    // bound itself is unlinked below.
    if (::bind(fd, zRaw(address), sizeof address) != 0)
        return zFail(fd);
    // The mode is set before listen, because a socket that is bound but not listening refuses
    // connections: nobody gets in under the wider mode the umask may have left.
    if (::chmod(address.sun_path, 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(address.sun_path);
        errno = error;
        return zFail(fd);
    }
    return fd;
}

int zAcceptLocal(int listenFd)
{
    for (;;) {
        // On Linux an accepted socket doesn't inherit the listener's non-blocking state, so both
        // flags are asked for again here.
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0 || errno != EINTR)
            return fd;
    }
}

int zConnectLocal(const QString &strPath, int msWait)
{
    sockaddr_un address;
    if (!zAddress(strPath, address))
        return -1;
    // Blocking while it connects: the system then waits, up to the send time-out, for room in
    // the queue of a listener that is busy.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const QDeadlineTimer deadline(msWait);
    for (;;) {
        const qint64 ms = qMax<qint64>(deadline.remainingTime(), 1); // none would wait without end
        // Split into whole seconds and microseconds: 1500 ms becomes 1 s and 500000 µs. Set again
        // on each round, so a retry after a signal gets only the time that is left.
        const timeval wait{time_t(ms / 1000), suseconds_t(ms % 1000 * 1000)};
        if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0)
            return zFail(fd);
        if (::connect(fd, zRaw(address), sizeof address) == 0)
            break;
        if (errno != EINTR || deadline.hasExpired())
            return zFail(fd);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return zFail(fd);
    return fd;
}

bool zSendAll(int fd, QByteArrayView bytes, int msWait)
{
    while (!bytes.isEmpty()) {
        // MSG_DONTWAIT keeps the waiting in zWait, whatever mode the socket is in; MSG_NOSIGNAL
        // turns a closed other end into EPIPE. A partial send drops the bytes taken and goes round
        // again.
        const ssize_t n = ::send(fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            bytes = bytes.sliced(n);
        else if (n == 0 || (errno != EINTR && (errno != EAGAIN || !zWait(fd, POLLOUT, QDeadlineTimer(msWait)))))
            return false;
    }
    return true;
}

qsizetype zReceiveSome(int fd, char *data, qsizetype most)
{
    for (;;) {
        const ssize_t n = ::recv(fd, data, size_t(most), MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

QByteArray zReceive(int fd, qsizetype atLeast, int msWait)
{
    // One deadline covers the whole call, whereas zSendAll starts a new one at each wait.
    const QDeadlineTimer deadline(msWait);
    QByteArray got;
    char chunk[4096];
    while (got.size() < atLeast) {
        // A full chunk is asked for, so more than atLeast may come back: with atLeast 10 and 4
        // bytes held, one read can bring the total to 4100.
        const qsizetype n = zReceiveSome(fd, chunk, sizeof chunk);
        if (n > 0)
            got.append(chunk, n);
        else if (n == 0 || errno != EAGAIN || !zWait(fd, POLLIN, deadline))
            break;
    }
    // On a time-out, an error or a closed end, what came before is still returned, so the caller
    // has to check the size.
    return got;
}

} // namespace platform
