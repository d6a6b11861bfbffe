// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileFacts.h"

#include "platform/OpenFile.h"

#include <sys/stat.h>

namespace platform {

namespace {
qint64 zNanoseconds(const struct timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
} // namespace

FileFacts zFileFacts(const QString &strFile)
{
    struct stat st {};
    if (::stat(zPathBytes(strFile).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true,
            quint64(st.st_dev),
            quint64(st.st_ino),
            qint64(st.st_size),
            zNanoseconds(st.st_mtim),
            zNanoseconds(st.st_ctim)};
}

} // namespace platform
