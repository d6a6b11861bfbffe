#pragma once

#include "platform/OpenFile.h"

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace platform {

// Test stand-in for the disk under every write: room for only so many more bytes. A write that
// does not fit puts in what fits, then fails as a full disk does (tests run as root, and no disk
// of the machine can be filled for them).
inline DiskWrite zFullDisk(qint64 room)
{
    auto left = std::make_shared<qint64>(room);
    return [left](int fd, const char *data, qint64 len) -> qint64 {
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
