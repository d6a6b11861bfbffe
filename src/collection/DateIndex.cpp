// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/DateIndex.h"

#include "collection/FolderScan.h"
#include "platform/PrivateFolder.h"
#include "platform/SaveFile.h"
#include "platform/System.h"

#include <QDir>

#include <algorithm>

#include <limits>

namespace collection {

namespace {

const QByteArray kIndexLine = QByteArrayLiteral("[LUMVIK DATE INDEX] 1\n");

// A field is taken only in the one form the writer gives it, so that a line read is always the
// line that entry writes: no sign, no leading zero, no escape that was not needed. By hand, as
// the index of a large folder is read while the program starts.
template <typename Number> std::optional<Number> zNumber(QByteArrayView field)
{
    // A time before 1970 is negative.
    const bool negative = std::is_signed_v<Number> && field.startsWith('-');
    if (negative)
        field = field.sliced(1);
    const quint64 kMost = quint64(std::numeric_limits<Number>::max()) + negative;
    if (field.isEmpty() || field.size() > 20 || (field[0] == '0' && (field.size() > 1 || negative)))
        return std::nullopt;
    quint64 n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const quint64 digit = quint64(c - '0');
        if (n > (kMost - digit) / 10)
            return std::nullopt;
        n = n * 10 + digit;
    }
    return negative ? Number(0 - n) : Number(n);
}

bool zUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int zHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// As QByteArray::toPercentEncoding() writes it: every byte but the unreserved ones as %XX.
std::optional<QByteArray> zUnescaped(QByteArrayView field)
{
    // Most names need no escape.
    if (std::all_of(field.begin(), field.end(), zUnreserved))
        return field.toByteArray();
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype k = 0; k < field.size(); ++k) {
        const char c = field[k];
        if (zUnreserved(c)) {
            bytes += c;
            continue;
        }
        if (c != '%' || k + 2 >= field.size())
            return std::nullopt;
        const int high = zHexDigit(field[k + 1]);
        const int low = zHexDigit(field[k + 2]);
        const char byte = char(high * 16 + low);
        if (high < 0 || low < 0 || zUnreserved(byte))
            return std::nullopt;
        bytes += byte;
        k += 2;
    }
    return bytes;
}

// "-" for a file without a date marker, "=" and the marker's UTF-8 for one with.
std::optional<QByteArray> zDateField(const std::optional<QString> &date)
{
    if (!date)
        return QByteArrayLiteral("-");
    const QByteArray bytes = date->toUtf8();
    // A text UTF-8 cannot hold (a lone surrogate) is not recorded: the file is read instead.
    if (QString::fromUtf8(bytes) != *date)
        return std::nullopt;
    return '=' + bytes.toPercentEncoding();
}

// The last date marker read, whose text the next entry with the same field shares: a folder's
// notes hold few dates, each in many of them.
struct LastDate {
    QByteArray field;
    QString date;
};

std::optional<DateIndexEntry> zReadEntry(QByteArrayView line, LastDate &last)
{
    QByteArrayView fields[7];
    qsizetype from = 0;
    for (int k = 0; k < 7; ++k) {
        const qsizetype space = line.indexOf(' ', from);
        if ((space < 0) != (k == 6))
            return std::nullopt;
        fields[k] = line.sliced(from, (space < 0 ? line.size() : space) - from);
        from = space + 1;
    }
    DateIndexEntry entry;
    const auto device = zNumber<quint64>(fields[0]);
    const auto inode = zNumber<quint64>(fields[1]);
    const auto size = zNumber<qint64>(fields[2]);
    const auto modified = zNumber<qint64>(fields[3]);
    const auto changed = zNumber<qint64>(fields[4]);
    const std::optional<QByteArray> name = zUnescaped(fields[5]);
    if (!device || !inode || !size || *size < 0 || !modified || !changed || !name)
        return std::nullopt;
    if (!zIsNoteFileName(*name) || name->contains('/') || name->contains('\0'))
        return std::nullopt;
    entry.name = *name;
    entry.facts = {true, *device, *inode, *size, *modified, *changed};
    const QByteArrayView date = fields[6];
    // A field taken before is never empty: it begins with "=".
    if (!last.field.isEmpty() && date == last.field) {
        entry.date = last.date;
    } else if (date != "-") {
        if (!date.startsWith('='))
            return std::nullopt;
        const std::optional<QByteArray> bytes = zUnescaped(date.sliced(1));
        if (!bytes)
            return std::nullopt;
        entry.date = QString::fromUtf8(*bytes);
        if (entry.date->toUtf8() != *bytes)
            return std::nullopt;
        last = {date.toByteArray(), *entry.date};
    }
    return entry;
}

} // namespace

QByteArray zWriteDateIndex(const std::vector<DateIndexEntry> &entries)
{
    QByteArray bytes = kIndexLine;
    for (const DateIndexEntry &e : entries) {
        const std::optional<QByteArray> date = zDateField(e.date);
        if (!date || !e.facts.regular)
            continue;
        const QByteArray line = QByteArray::number(e.facts.device) + ' ' + QByteArray::number(e.facts.inode) + ' ' +
                                QByteArray::number(e.facts.size) + ' ' + QByteArray::number(e.facts.modifiedNs) + ' ' +
                                QByteArray::number(e.facts.changedNs) + ' ' + e.name.toPercentEncoding() + ' ' + *date +
                                '\n';
        if (bytes.size() + line.size() > kMaxDateIndexBytes)
            break;
        bytes += line;
    }
    return bytes;
}

DateIndex zReadDateIndex(QByteArrayView bytes)
{
    DateIndex index;
    if (!bytes.startsWith(kIndexLine))
        return index;
    // One entry a line: a large folder's index is not rehashed as it grows.
    index.reserve(bytes.count('\n'));
    // A last line without its line end was cut short.
    LastDate last;
    for (qsizetype from = kIndexLine.size(), end; (end = bytes.indexOf('\n', from)) >= 0; from = end + 1)
        if (std::optional<DateIndexEntry> entry = zReadEntry(bytes.sliced(from, end - from), last)) {
            QByteArray name = entry->name;
            index.emplace(std::move(name), std::move(*entry));
        }
    return index;
}

QString zDateIndexFile(const QString &strFolder)
{
    return platform::zStateHome() + QStringLiteral("/Lumvik/dates/") + platform::zFolderKey(strFolder);
}

DateIndex zLoadDateIndex(const QString &strIndexFile)
{
    const QByteArray bytes = platform::zReadOwnFile(strIndexFile, kMaxDateIndexBytes + 1);
    return bytes.size() > kMaxDateIndexBytes ? DateIndex() : zReadDateIndex(bytes);
}

bool zStoreDateIndex(const QString &strIndexFile, const std::vector<DateIndexEntry> &entries)
{
    if (!QDir().mkpath(QDir::cleanPath(strIndexFile + QStringLiteral("/.."))))
        return false;
    try {
        platform::zCreateFileAnew(strIndexFile, zWriteDateIndex(entries), platform::NewFile::Sync::None);
        return true;
    } catch (const platform::Failure &) {
        return false;
    }
}

} // namespace collection
