// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the recovery copy reader. Whatever it reads must write out and read
// back to the same record.
#include "note/RecoveryCopy.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<note::RecoveryRecord> read = note::zReadRecovery(bytes);
    if (!read)
        return 0;
    const std::optional<note::RecoveryRecord> back = note::zReadRecovery(note::zWriteRecovery(*read));
    if (!back || !(*back == *read))
        std::abort();
    return 0;
}
