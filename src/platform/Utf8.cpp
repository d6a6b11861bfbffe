// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Utf8.h"

#include <QStringDecoder>

namespace platform {

// Checks bytes against strict UTF-8 one sequence at a time and, independently of that check,
// decodes bytes to text. The walk over a whole text steps on by the length the sequence check
// returns and ends at its first 0. The sequence check reads the byte at the given index before any
// bounds test, so that index must lie inside the view.
qsizetype zUtf8SequenceAt(QByteArrayView bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data()) + at;
    const qsizetype n = bytes.size() - at;
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int tail = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        tail = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        tail = 2;
        // Only the second byte's range depends on the lead byte. E0 80 80 would be overlong, so E0
        // needs at least A0 next; ED A0 would begin a surrogate, so ED stops at 9F.
        if (b == 0xE0)
            lo = 0xA0;
        else if (b == 0xED)
            hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        tail = 3;
        if (b == 0xF0)
            lo = 0x90;
        else if (b == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    // n counts the lead byte too: a text ending in E2 82 has n 2 and tail 2, and 1 < 2 rejects it
    // before p[2] is read past the end.
    if (n - 1 < tail)
        return 0;
    if (p[1] < lo || p[1] > hi)
        return 0;
    for (int k = 2; k <= tail; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    }
    return tail + 1;
}

bool zIsValidUtf8(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) { // most of a note: plain ASCII
            ++i;
            continue;
        }
        const qsizetype n = zUtf8SequenceAt(bytes, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

QString zFromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace platform
