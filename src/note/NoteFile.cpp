// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteFile.h"

#include "common/Convert.h"
#include "common/Separators.h"
#include "common/WordList.h"
#include "platform/Failure.h"
#include "platform/Utf8.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace note {

namespace {

using modCommon::kCrLf;
using modCommon::kSpace;

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined stand for the C1 code point
// of the same number, so a file holding them reads and writes back without loss.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

std::optional<char> zCp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<QByteArray> zToCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const std::optional<char> b = zCp1252Byte(ch.unicode());
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

QString zFromCp1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.append(QChar(u >= 0x80 && u <= 0x9F ? kHighTable[u - 0x80] : char16_t(u)));
    }
    return text;
}

using platform::zIsValidUtf8;

} // namespace

QStringList zSplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

namespace {

enum class BlockKind { None, Header, Date, Font };

BlockKind zBlockKind(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    const QStringView rest = QStringView(line).mid(i);
    if (rest.startsWith(kHeader))
        return BlockKind::Header;
    if (rest.startsWith(kDate))
        return BlockKind::Date;
    if (rest.startsWith(kFont))
        return BlockKind::Font;
    return BlockKind::None;
}

// The value is what follows the marker. (Cutting at the line's first space instead gave
// "[HEADER]" as the title of a header line whose trailing space an editor had removed.)
QString zBlockValue(const QString &line, const QString &marker)
{
    return modCommon::zTrimSpaces(modCommon::zTrimSpaces(line).mid(marker.size()));
}

QString zWordOrEmpty(qint16 index, const QString &list)
{
    const QString word = modCommon::zGetWord(index, list, kSpace);
    return word.isNull() ? QString(QLatin1String("")) : word;
}

} // namespace

QString zDecodeNoteBytes(const QByteArray &bytes)
{
    if (zIsValidUtf8(bytes)) {
        // One leading BOM is skipped; any further one is text and kept.
        const QByteArray body = bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(body);
    }
    return zFromCp1252(bytes);
}

QByteArray zEncodeNoteBytes(const QString &text)
{
    if (const std::optional<QByteArray> cp1252 = zToCp1252(text)) {
        // Windows-1252 bytes that happen to form valid UTF-8 ("\xC3\xA9" for "Ã©") would read
        // back as other characters; such a text is written as UTF-8 so it opens exactly as saved.
        const bool hasHighBytes = std::any_of(cp1252->cbegin(), cp1252->cend(), [](char b) { return (b & 0x80) != 0; });
        if (!hasHighBytes || !zIsValidUtf8(*cp1252))
            return *cp1252;
    }
    return text.toUtf8();
}

QByteArray zContentHash(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

bool zHasMarker(const QString &firstLine) { return firstLine.contains(kMarker) || firstLine.contains(kOldMarker); }

QByteArray zEncodeNote(const NoteContent &note)
{
    const qint16 size = modCommon::zCInt(static_cast<double>(note.fontSize));
    const QString q = modCommon::kQuote;

    // A CR in the text would be read as a line end of its own, so every kind of line break
    // is written as one CR LF.
    QString text = note.text;
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kCrLf);

    QString file;
    file += kMarker + kCrLf;
    file += kHeader + kSpace + note.title + kCrLf;
    file += kDate + kSpace + note.date + kCrLf;
    file += kFont + kSpace + q + modCommon::zWordSafe(note.fontName) + q + kSpace + q + QString::number(size) + q +
            kSpace + q + modCommon::zBoolText(note.fontBold) + q + kSpace + q + modCommon::zBoolText(note.fontItalic) +
            q + kCrLf;
    file += text + kCrLf;
    switch (note.encoding) {
    case Encoding::Utf8: return file.toUtf8();
    case Encoding::Utf8Bom: return kUtf8Bom + file.toUtf8();
    case Encoding::TodaysRule: break;
    }
    return zEncodeNoteBytes(file);
}

NoteBlock zReadBlock(const QStringList &lines)
{
    NoteBlock block;
    for (; block.end < lines.size(); ++block.end) {
        const QString &line = lines.at(block.end);
        std::optional<QString> *into = nullptr;
        const QString *marker = nullptr;
        switch (zBlockKind(line)) {
        case BlockKind::Header:
            into = &block.title;
            marker = &kHeader;
            break;
        case BlockKind::Date:
            into = &block.date;
            marker = &kDate;
            break;
        case BlockKind::Font:
            into = &block.fontList;
            marker = &kFont;
            break;
        case BlockKind::None: break;
        }
        if (!into || *into)
            break;
        *into = zBlockValue(line, *marker);
    }
    return block;
}

ReadNote zParseNote(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        throw platform::makeFailure(platform::err::InputPastEnd);

    const QStringList lines = zSplitLines(zDecodeNoteBytes(bytes));
    ReadNote read;
    const bool highBytes = std::any_of(bytes.cbegin(), bytes.cend(), [](char b) { return (b & 0x80) != 0; });
    if (highBytes && zIsValidUtf8(bytes))
        read.encoding = bytes.startsWith(kUtf8Bom) ? Encoding::Utf8Bom : Encoding::Utf8;

    const NoteBlock block = zReadBlock(lines);
    read.title = block.title.value_or(QString());
    read.date = block.date.value_or(QString());
    if (block.fontList) {
        const QString &list = *block.fontList;
        read.fontName = zWordOrEmpty(0, list);
        const QString sizeWord = modCommon::zGetWord(1, list, kSpace);
        read.fontSize = sizeWord.isNull() ? qint16(0) : modCommon::zCInt(sizeWord);
        read.boldText = zWordOrEmpty(2, list);
        read.italicText = zWordOrEmpty(3, list);
    }

    // The writer's line end after the text starts no line of its own, so joining the text
    // lines gives back exactly the text that was saved.
    read.text = block.end < lines.size() ? lines.mid(block.end).join(QLatin1Char('\n')) : QString(QLatin1String(""));
    return read;
}

} // namespace note
