// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileFacts.h"

#include "platform/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {
// Asks the system for a file's identity, size and times, by path or by a name relative to an open
// folder, with both times folded into single nanosecond counts.
qint64 zNanoseconds(const struct timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

FileFacts zFactsOf(int dirFd, const char *path)
{
    struct stat st {};
    // Flag 0 follows links. A failed call and a folder both give the default facts, so two such
    // results compare equal.
    if (::fstatat(dirFd, path, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true,
            quint64(st.st_dev),
            quint64(st.st_ino),
            qint64(st.st_size),
            zNanoseconds(st.st_mtim),
            zNanoseconds(st.st_ctim)};
}
} // namespace

FileFacts zFileFacts(const QString &strFile) { return zFactsOf(AT_FDCWD, zPathBytes(strFile).constData()); }

FileFacts zFileFacts(int dirFd, const QByteArray &name) { return zFactsOf(dirFd, name.constData()); }

} // namespace platform
