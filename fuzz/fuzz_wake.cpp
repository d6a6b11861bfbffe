// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of what comes through the single instance's socket. Whatever the lines, it ends
// with a request or refuses, never taking more than its bounds; every path it gives is absolute
// and holds no NUL, and sent again as the program sends it, reads back the same. Paths the
// program sends (any bytes after a "/", NUL aside) read back exactly.
//
// Input: the first byte picks which (even: lines as they came, odd: paths split at NUL bytes).
#include "FuzzInput.h"

#include "app/WakeRequest.h"
#include "platform/OpenFile.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

using startup::WakeReader;

namespace {

// Reads the request a line at a time, as the socket hands it over; what the reader ended with.
WakeReader::Read zReadAll(WakeReader &reader, const QByteArray &request)
{
    WakeReader::Read read = WakeReader::Read::More;
    for (qsizetype at = 0; at < request.size() && read == WakeReader::Read::More;) {
        const qsizetype end = request.indexOf('\n', at);
        const qsizetype next = end < 0 ? request.size() : end + 1;
        read = reader.zTakeLine(QByteArrayView(request).sliced(at, next - at));
        at = next;
    }
    return read;
}

void zSendsBack(const QStringList &files)
{
    WakeReader again;
    zCheck(zReadAll(again, startup::zWakeRequest(files)) == WakeReader::Read::Done);
    zCheck(again.files() == files && again.refused().empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 8192)
        return 0;
    const QByteArray bytes = zFuzzBytes(data, size).mid(1);
    if (data[0] % 2 == 0) {
        WakeReader reader;
        if (zReadAll(reader, bytes) != WakeReader::Read::Done)
            return 0;
        for (const QString &file : reader.files()) {
            const QByteArray path = platform::zPathBytes(file);
            zCheck(path.startsWith('/') && !path.contains('\0'));
        }
        if (!reader.files().isEmpty())
            zSendsBack(reader.files());
        return 0;
    }
    QStringList files;
    for (const QByteArray &path : bytes.split('\0'))
        files << platform::zPathText('/' + path);
    zSendsBack(files);
    return 0;
}
