// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the folding of Find Notes and to its result lines. The folded text is
// letters and digits with single spaces between them, each character known by the place it came
// from, in order; each place found of a word is whole characters that hold it; the index's short
// way for plain ASCII folds as the general way does; the marks of a result line lie inside the
// line, in order, never across each other or inside a character.
//
// Input: the first line is what is typed, the second the title, the rest the note's text.
#include "FuzzInput.h"

#include "collection/FindResults.h"
#include "common/WordMatch.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

QString zLine(const QByteArray &bytes, qsizetype &from)
{
    const qsizetype end = bytes.indexOf('\n', from);
    const QByteArray line = bytes.mid(from, end < 0 ? -1 : end - from);
    from = end < 0 ? bytes.size() : end + 1;
    return QString::fromUtf8(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes = zFuzzBytes(data, size);
    qsizetype from = 0;
    const QString typed = zLine(bytes, from);
    const QString title = zLine(bytes, from);
    const QString text = QString::fromUtf8(bytes.mid(from));

    std::vector<qsizetype> origins;
    const QString folded = modCommon::zFoldText(text, &origins);
    zCheck(origins.size() == size_t(folded.size()));
    for (qsizetype k = 0; k < folded.size(); ++k) {
        zCheck(origins[size_t(k)] >= 0 && origins[size_t(k)] < text.size());
        zCheck(k == 0 || origins[size_t(k)] >= origins[size_t(k - 1)]);
        const QChar c = folded.at(k);
        if (c == QLatin1Char(' '))
            zCheck(k > 0 && k + 1 < folded.size() && folded.at(k + 1) != QLatin1Char(' '));
        else
            zCheck(c.isSurrogate() || c.isLetterOrNumber());
    }
    zCheck(modCommon::zFoldUtf8(text) == folded.toUtf8());
    // The typed words are folded as the text is, so a word of the text finds itself.
    const QStringList words = modCommon::zSearchWords(typed);
    for (const QString &w : words)
        zCheck(!w.isEmpty() && !w.contains(QLatin1Char(' ')) && modCommon::zFoldText(w) == w);

    // Each place of a word is whole characters of the text, in order, and holds one of the words.
    qsizetype after = 0;
    for (const auto &[start, end] : modCommon::zWordPlaces(text, words)) {
        zCheck(start >= after && start < end && end <= text.size() && !text.at(start).isLowSurrogate());
        const QString place = modCommon::zFoldText(QStringView(text).mid(start, end - start));
        zCheck(std::any_of(words.cbegin(), words.cend(), [&place](const QString &w) { return place.contains(w); }));
        after = end;
    }

    const collection::ResultLine line = collection::zResultLine(QStringLiteral("n.sav"), title, text, words);
    zCheck(line.marks.size() % 2 == 0);
    qsizetype last = 0;
    for (qsizetype k = 0; k < line.marks.size(); k += 2) {
        const qsizetype start = line.marks[k];
        const qsizetype end = start + line.marks[k + 1];
        zCheck(line.marks[k + 1] > 0 && start >= last && end <= line.text.size());
        zCheck(!line.text.at(start).isLowSurrogate() &&
               (end == line.text.size() || !line.text.at(end).isLowSurrogate()));
        last = end;
    }
    return 0;
}
