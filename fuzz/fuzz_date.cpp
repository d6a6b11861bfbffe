// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the date entry rule; the first two bytes pick the day it is today.
// Spaces around an answer change nothing; only an answer of nothing but spaces is empty. An
// accepted answer gives the trimmed answer itself, or today's "mm/dd/yy" for "today" in any
// letter case, and its date text read again is accepted as the same text; no other answer
// depends on the day. A failure is 5 or 13. Where all three parts are digits the outcome is
// known: accepted unless a two-digit month is above 12 or a two-digit day above 31.
#include "FuzzInput.h"

#include "note/DateEntry.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>

using note::Outcome;
using note::Result;
using note::zReadDate;

namespace {

bool zSame(const Result &a, const Result &b)
{
    return a.outcome == b.outcome && a.date == b.date && a.trimmed == b.trimmed && a.failure == b.failure;
}

bool zNotAbove(const QString &part, int limit) { return part.size() == 1 || part.toInt() <= limit; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 64)
        return 0;
    const QByteArray bytes = zFuzzBytes(data, size);
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    const QDate today(1900 + b0 % 200, 1 + b1 % 12, 1 + b1 % 28);
    const QDate otherDay = today.addDays(1 + b0);
    const QString answer = QString::fromUtf8(bytes.mid(2));
    const Result r = zReadDate(answer, today);

    const QString spaced = QString(1 + b0 % 3, QLatin1Char(' ')) + answer + QString(b1 % 3, QLatin1Char(' '));
    zCheck(zSame(zReadDate(spaced, today), r));
    zCheck(zSame(zReadDate(r.trimmed, today), r));
    zCheck(!r.trimmed.startsWith(QLatin1Char(' ')) && !r.trimmed.endsWith(QLatin1Char(' ')));
    zCheck((r.outcome == Outcome::Empty) == r.trimmed.isEmpty());
    zCheck(r.outcome == Outcome::Failed ? r.failure == 5 || r.failure == 13 : r.failure == 0);

    const bool todayWord = r.trimmed.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0;
    if (todayWord) {
        zCheck(r.outcome == Outcome::Accepted && r.date == note::zDateText(today));
        zCheck(zReadDate(r.date, otherDay).date == r.date);
    } else {
        zCheck(zSame(zReadDate(answer, otherDay), r));
        zCheck(r.outcome == Outcome::Accepted ? r.date == r.trimmed && r.date.size() <= 8 : r.date.isEmpty());
        if (r.outcome == Outcome::Accepted)
            zCheck(zSame(zReadDate(r.date, otherDay), r));
    }

    // The word itself, its letters in the case the input's bits say.
    QString word = QStringLiteral("today");
    for (qsizetype k = 0; k < word.size(); ++k)
        if ((b0 >> k) & 1)
            word[k] = word[k].toUpper();
    const Result w = zReadDate(QString(b1 % 4, QLatin1Char(' ')) + word + QString(b0 % 4, QLatin1Char(' ')), today);
    zCheck(w.outcome == Outcome::Accepted && w.date == note::zDateText(today));

    // Anchored as a whole: "$" alone would also match before a final line break.
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2})/([0-9]{1,2})/[0-9]{1,2}")));
    if (const QRegularExpressionMatch m = digits.match(r.trimmed); m.hasMatch())
        zCheck(r.outcome ==
               (zNotAbove(m.captured(1), 12) && zNotAbove(m.captured(2), 31) ? Outcome::Accepted : Outcome::Rejected));
    return 0;
}
