// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the first-lines reader of the folder scan; the first byte says how
// many lines are asked for. It never gives more lines than asked, and fewer only when the bytes
// hold fewer; each line is the bytes of that line of the input up to its line end (CR LF, LF or
// CR), all of them decoded alike: as UTF-8 (one leading BOM skipped) when they are valid UTF-8,
// else byte by byte as Windows-1252. The lines written back with CR LF read as the same lines.
#include "FuzzInput.h"

#include "collection/FolderScan.h"
#include "note/NoteFile.h"

#include <QStringDecoder>
#include <cstdint>
#include <cstdlib>

namespace {

const QByteArray kBom = "\xEF\xBB\xBF";

// The bytes of each line, without their line ends; a last line without one counts when not empty.
QList<QByteArray> zByteLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n')
            ++k;
        lines.append(line);
        line.clear();
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// The lines as the reader is to decode them, or nothing when they are no valid UTF-8.
std::optional<QStringList> zUtf8Lines(const QList<QByteArray> &bytes)
{
    QStringList lines;
    for (const QByteArray &b : bytes) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        lines.append(decoder.decode(b));
        if (decoder.hasError())
            return std::nullopt;
    }
    return lines;
}

QStringList zCp1252Lines(const QList<QByteArray> &bytes)
{
    QStringList lines;
    // A byte that never is UTF-8 makes the reader take Windows-1252; each byte is one letter.
    for (const QByteArray &b : bytes)
        lines.append(note::zDecodeNoteBytes(b + '\xFF').chopped(1));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > size_t(collection::kHeadBytes) + 1)
        return 0;
    const QByteArray input = zFuzzBytes(data, size);
    const int wcLines = static_cast<unsigned char>(input[0]) % 10 - 1; // -1 to 8, as no caller asks
    const QByteArray head = input.mid(1);
    const QStringList lines = collection::zFirstLines(head, wcLines);

    // One leading BOM is no part of the first line when the lines are read as UTF-8.
    QList<QByteArray> asked = zByteLines(head.startsWith(kBom) ? head.mid(kBom.size()) : head);
    asked = asked.first(qBound(0, wcLines, int(asked.size())));
    QList<QByteArray> askedRaw = zByteLines(head);
    askedRaw = askedRaw.first(qBound(0, wcLines, int(askedRaw.size())));
    const std::optional<QStringList> utf8 = zUtf8Lines(asked);
    zCheck((utf8 && lines == *utf8) || lines == zCp1252Lines(askedRaw));
    zCheck(lines.size() <= qMax(wcLines, 0));
    for (const QString &line : lines)
        zCheck(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));

    QString written;
    for (const QString &line : lines)
        written += line + QStringLiteral("\r\n");
    zCheck(collection::zFirstLines(kBom + written.toUtf8(), wcLines) == lines);
    return 0;
}
