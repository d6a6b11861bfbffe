// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the quoted word list routines. There is no escape for the quote, so a
// quote always ends a word: the words a list reads as hold no quote, and the list rebuilt from
// them in canonical form must read the same words again, every one complete. A word exchanged
// (one without a quote) reads back as given, and the other words stay as they were.
//
// Input: the first line is the new word (its quotes removed), the rest the list; the first letter
// of the list also picks the index to exchange.
#include "FuzzInput.h"

#include "common/WordList.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>

using modCommon::zCountWords;
using modCommon::zGetWord;
using modCommon::zReplaceWord;

namespace {

const QString kSep = QStringLiteral(" ");

QList<QString> zWords(const QString &list, qint16 last)
{
    QList<QString> words;
    for (qint16 i = 0; i <= last; ++i)
        words.append(zGetWord(i, list, kSep));
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Reading every word of a list costs its length times the square of its count; a tag is a
    // few hundred characters with a few spaces.
    if (size > 512)
        return 0;
    const QByteArray bytes = zFuzzBytes(data, size);
    const qsizetype lineEnd = bytes.indexOf('\n');
    QString newWord = QString::fromUtf8(bytes.left(lineEnd < 0 ? 0 : lineEnd));
    newWord.remove(modCommon::kQuote);
    const QString list = QString::fromUtf8(lineEnd < 0 ? bytes : bytes.mid(lineEnd + 1));

    const qint16 count = zCountWords(list);
    if (count > 40)
        return 0;
    const QList<QString> words = zWords(list, count);
    QString rebuilt;
    qsizetype spacesInWords = 0;
    for (const QString &w : words) {
        zCheck(!w.contains(modCommon::kQuote));
        if (!rebuilt.isEmpty())
            rebuilt += kSep;
        rebuilt += modCommon::kQuote + w + modCommon::kQuote;
        spacesInWords += w.count(QLatin1Char(' '));
    }
    // The list rebuilt by the routine, with a word exchanged for itself, is the canonical form.
    zCheck(zReplaceWord(0, words.first(), list, kSep) == rebuilt);

    // Each space inside a word raises the count; the indexes it adds hold no word.
    const qint16 rebuiltCount = zCountWords(rebuilt);
    zCheck(rebuiltCount == count + spacesInWords);
    const QList<QString> again = zWords(rebuilt, rebuiltCount);
    for (qint16 i = 0; i <= rebuiltCount; ++i)
        zCheck(i <= count ? again.at(i) == words.at(i) && !again.at(i).isNull() : again.at(i).isNull());

    // Exchanging one word: it reads back as given, the others as they were.
    const qint16 index = static_cast<qint16>((list.isEmpty() ? 0 : list.at(0).unicode()) % (count + 1));
    const QString exchanged = zReplaceWord(index, newWord, list, kSep);
    const QList<QString> after = zWords(exchanged, count);
    for (qint16 i = 0; i <= count; ++i)
        zCheck(after.at(i) == (i == index ? newWord : words.at(i)));
    return 0;
}
