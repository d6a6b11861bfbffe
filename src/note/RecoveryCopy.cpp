#include "note/RecoveryCopy.h"

#include <QStringDecoder>
#include <QStringList>

#include <cmath>
#include <optional>

namespace recovery {

namespace {

const QByteArray kFirstLine = QByteArrayLiteral("[LUMVIK RECOVERY] 1\n");
const QByteArray kUtf8Name = QByteArrayLiteral("UTF-8");

// The fields in the order they are written and read.
const char *const kFields[] = {"path", "title", "date", "font", "size", "bold", "italic", "encoding", "stamp", "text"};

// Digits only, no sign, at most 18 of them: every such number fits a qint64.
std::optional<qint64> zReadCount(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    qint64 n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<QString> zReadUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A BOM at the front would be dropped by the decoder and not come back on writing.
    if (decoder.hasError() || bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    return text;
}

std::optional<bool> zReadFlag(const QString &value)
{
    if (value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<float> zReadSize(const QString &value)
{
    bool ok = false;
    const float size = value.toFloat(&ok);
    if (!ok || !std::isfinite(size) || !(size > 0.0f))
        return std::nullopt;
    return size;
}

// "size modified", or empty when the note's file is not known.
std::optional<notefile::FileStamp> zReadStamp(const QString &value)
{
    if (value.isEmpty())
        return notefile::FileStamp{};
    const QStringList parts = value.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<qint64> size = zReadCount(parts.at(0).toLatin1());
    const bool negative = parts.at(1).startsWith(QLatin1Char('-'));
    const std::optional<qint64> modified = zReadCount(parts.at(1).mid(negative ? 1 : 0).toLatin1());
    if (!size || !modified)
        return std::nullopt;
    return notefile::FileStamp{*size, negative ? -*modified : *modified};
}

} // namespace

QByteArray zWriteRecovery(const RecoveryRecord &record)
{
    const QString stamp = record.stamp.size < 0 ? QString()
                                                : QStringLiteral("%1 %2").arg(record.stamp.size).arg(record.stamp.modified);
    const QString values[] = {
        record.filePath,
        record.title,
        record.date,
        record.fontName,
        QString::number(record.fontSize, 'g', 9), // nine digits give back the same float
        QString::number(record.fontBold ? 1 : 0),
        QString::number(record.fontItalic ? 1 : 0),
        record.encoding == notefile::Encoding::Utf8 ? QString::fromLatin1(kUtf8Name) : QString(),
        stamp,
        record.text,
    };
    QByteArray bytes = kFirstLine;
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const QByteArray value = values[i].toUtf8();
        bytes += kFields[i] + QByteArrayLiteral(" ") + QByteArray::number(value.size()) + '\n' + value + '\n';
    }
    return bytes;
}

std::optional<RecoveryRecord> zReadRecovery(const QByteArray &bytes)
{
    if (!bytes.startsWith(kFirstLine))
        return std::nullopt;
    qsizetype at = kFirstLine.size();
    QString values[std::size(kFields)];
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const QByteArray head = kFields[i] + QByteArrayLiteral(" ");
        if (!QByteArrayView(bytes).sliced(at).startsWith(head))
            return std::nullopt;
        at += head.size();
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        const std::optional<qint64> length = zReadCount(QByteArrayView(bytes).sliced(at, end - at));
        at = end + 1;
        if (!length || *length >= bytes.size() - at || bytes.at(at + *length) != '\n')
            return std::nullopt;
        const std::optional<QString> value = zReadUtf8(QByteArrayView(bytes).sliced(at, *length));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        at += *length + 1;
    }
    if (at != bytes.size())
        return std::nullopt;

    const std::optional<float> size = zReadSize(values[4]);
    const std::optional<bool> bold = zReadFlag(values[5]);
    const std::optional<bool> italic = zReadFlag(values[6]);
    const std::optional<notefile::FileStamp> stamp = zReadStamp(values[8]);
    const bool encodingKnown = values[7].isEmpty() || values[7] == QLatin1String(kUtf8Name);
    if (!size || !bold || !italic || !stamp || !encodingKnown)
        return std::nullopt;

    RecoveryRecord record;
    record.filePath = values[0];
    record.title = values[1];
    record.date = values[2];
    record.fontName = values[3];
    record.fontSize = *size;
    record.fontBold = *bold;
    record.fontItalic = *italic;
    record.encoding = values[7].isEmpty() ? notefile::Encoding::TodaysRule : notefile::Encoding::Utf8;
    record.stamp = *stamp;
    record.text = values[9];
    return record;
}

} // namespace recovery
