// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file opened for reading. The open does not wait (O_NONBLOCK), and what was opened is asked
// for its type before anything is read, so a FIFO, socket or device where a file was expected
// is found out instead of holding the program.
class ReadFile {
public:
    // Fails with the system's reason (zSystemFailure) when the file cannot be opened; a socket,
    // which cannot be opened at all, is no regular file.
    explicit ReadFile(const QString &strFile);
    // The same, for a file of a folder opened for listing.
    ReadFile(int dirFd, const QByteArray &name);
    ~ReadFile();
    ReadFile(const ReadFile &) = delete;
    ReadFile &operator=(const ReadFile &) = delete;

    // Nothing may be read when this is false.
    bool isRegular() const { return m_regular; }
    bool isFolder() const { return m_folder; }
    qint64 size() const { return m_size; }
    qint64 modified() const { return m_modified; } // milliseconds since 1970, UTC

    // Up to maxBytes from where the last read ended, into into (a buffer that may be used again).
    // Fails with the system's reason.
    void zRead(qint64 maxBytes, QByteArray &into);

private:
    void zTakeFacts(const QByteArray &path, int dirFd, int openError);

    int m_fd = -1;
    bool m_regular = false;
    bool m_folder = false;
    qint64 m_size = 0;
    qint64 m_modified = 0;
};

} // namespace platform
