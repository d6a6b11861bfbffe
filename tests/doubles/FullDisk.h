// SPDX-License-Identifier: GPL-3.0-or-later
// A disk with room for only so many more bytes.
#pragma once

#include "platform/OpenFile.h"

#include <QByteArray>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace platform {

// Test stand-in for the disk under every write: room for only so many more bytes. A write that
// does not fit puts in what fits, then fails as a full disk does (tests run as root, and no disk
// of the machine can be filled for them). With onlyNamesHolding, only the files whose path holds
// it are on that disk, so the log can still say what failed.
inline DiskWrite zFullDisk(qint64 room, const QByteArray &onlyNamesHolding = {})
{
    auto left = std::make_shared<qint64>(room);
    return [left, onlyNamesHolding](int fd, const char *data, qint64 len) -> qint64 {
        if (!onlyNamesHolding.isEmpty()) {
            char path[4096] = {};
            const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
            if (::readlink(link.constData(), path, sizeof path - 1) <= 0 ||
                !QByteArray(path).contains(onlyNamesHolding))
                return ::write(fd, data, size_t(len));
        }
        if (*left <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 n = ::write(fd, data, size_t(qMin(len, *left)));
        if (n > 0)
            *left -= n;
        return n;
    };
}

} // namespace platform
