// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// What the system says of a file without opening it: enough to tell that it is still the same
// file with the same content. A replacement is another file (device and inode), and any write
// moves the change time, which no program can set back.
struct FileFacts {
    bool regular = false; // false: nothing there, or no regular file
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileFacts &) const = default;
};

// Links followed; a file that cannot be asked about is not regular.
FileFacts zFileFacts(const QString &strFile);
// The same for a file of a folder opened for listing.
FileFacts zFileFacts(int dirFd, const QByteArray &name);

} // namespace platform
