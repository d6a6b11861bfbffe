// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of the date index. Every entry it reads must be one that
// stands in the input as a whole line, as the writer writes that entry, and what it read must
// write out and read back to the same entries.
#include "FuzzInput.h"
#include "collection/DateIndex.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = zFuzzBytes(data, size);
    const collection::DateIndex read = collection::zReadDateIndex(bytes);
    std::vector<collection::DateIndexEntry> entries;
    for (const collection::DateIndexEntry &e : read) {
        const QByteArray alone = collection::zWriteDateIndex({e});
        const QByteArray line = alone.mid(alone.indexOf('\n') + 1);
        if (line.isEmpty() || !bytes.startsWith(alone.left(alone.indexOf('\n') + 1)) ||
            !('\n' + bytes).contains('\n' + line))
            std::abort();
        entries.push_back(e);
    }
    if (collection::zReadDateIndex(collection::zWriteDateIndex(entries)) != read)
        std::abort();
    return 0;
}
