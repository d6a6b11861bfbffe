// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Local stream sockets on the system's own calls: the single instance's wake-up socket, without
// the network library and the libraries it loads at every start. Every socket is close-on-exec;
// every call goes on after a signal and never raises SIGPIPE.
namespace platform {

// A non-blocking socket listening at the path, mode 0600; -1 with errno set where none may be
// had (ENAMETOOLONG for a path longer than the system takes). A socket bound but not listening
// is removed again.
int zListenLocal(const QString &strPath);

// The next connection that waits on a listening socket, non-blocking; -1 with errno set, EAGAIN
// when none waits.
int zAcceptLocal(int listenFd);

// A non-blocking socket connected to the path, having waited up to msWait for a listener whose
// queue is full; -1 with errno set where none may be had.
int zConnectLocal(const QString &strPath, int msWait);

// Sends every byte, waiting up to msWait each time the socket takes no more; false when it
// stopped short.
bool zSendAll(int fd, QByteArrayView bytes, int msWait);

// Up to most bytes that have come, without waiting: how many, 0 when the other end has closed,
// -1 with errno set (EAGAIN when nothing waits).
qsizetype zReceiveSome(int fd, char *data, qsizetype most);

// What comes within msWait, until at least atLeast bytes or the other end closes.
QByteArray zReceive(int fd, qsizetype atLeast, int msWait);

} // namespace platform
