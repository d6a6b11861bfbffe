// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's writer and reader: every value written, of any UTF-16 units (a lone half of
// a pair, U+FEFF anywhere, NUL, line ends, quotes, backslashes), reads back as it was, and so does
// the key beside it. The input is either such a value, its units in order, or a whole settings
// file as a person or another program may leave it, whose values must survive the same trip.
//
// Input: the first byte picks which (even: a value, odd: a file), the rest is the value or file.
#include "FuzzInput.h"

#include "platform/SettingsStore.h"

#include <QMap>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

// The value beside a key that must keep its own, in the order the file writes them.
void zRoundTrip(const QString &value)
{
    const QMap<QString, QString> values{{QStringLiteral("Boot/Left"), QStringLiteral("1500")},
                                        {QStringLiteral("Boot/Name"), value},
                                        {QStringLiteral("Boot/Top"), QStringLiteral("2205")}};
    zCheck(platform::zReadSettingsFileText(platform::zSettingsFileText(values)) == values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const QByteArray bytes = zFuzzBytes(data, size).mid(1);
    if (data[0] % 2 == 0) {
        QString value;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            value += QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8));
        zRoundTrip(value);
        return 0;
    }
    const QMap<QString, QString> read = platform::zReadSettingsFileText(bytes);
    for (const QString &value : read)
        zRoundTrip(value);
    return 0;
}
