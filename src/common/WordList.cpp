// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WordList.h"

#include "common/Log.h"
#include "platform/Failure.h"

#include <limits>

using platform::makeFailure;
using platform::err::InvalidCall;
using platform::err::Overflow;

namespace modCommon {

namespace {

// A word that may be empty but is never the null "empty result".
QString zWordText(const QString &s, qsizetype from, qsizetype length)
{
    QString w = s.mid(from, length);
    // Null is how zGetWord reports a word it could not take, so an empty word that was found must
    // stay distinct from it.
    if (w.isNull())
        w = QString(QLatin1String(""));
    return w;
}

} // namespace

QString zWordSafe(const QString &strWord)
{
    QString safe = strWord;
    // A plain quote inside a word would end it early: 5" nail would be read back as 5.
    safe.replace(QLatin1Char('"'), QChar(0x201D));
    return safe;
}

QString zTrimSpaces(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    // Text of spaces only stops here with begin at end, so the second loop does not run and the
    // result is empty.
    while (begin < end && s.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.mid(begin, end - begin);
}

qint16 zCountWords(const QString &strWholeString)
{
    // One space stands between two words, so this is also the index of the last word: "a" "b"
    // gives 1. A space inside a word counts too.
    const qsizetype spaces = zTrimSpaces(strWholeString).count(QLatin1Char(' '));
    // Past 32767 the cast below would not keep the value.
    if (spaces > std::numeric_limits<qint16>::max()) {
        zLogError(makeFailure(Overflow), QStringLiteral("zCountWords"));
        return 0;
    }
    return static_cast<qint16>(spaces);
}

QString zGetWord(qint16 wWordIndex, const QString &strWholeString, const QString & /*charSep*/,
                 const QString &charDelim)
{
    const QString list = zTrimSpaces(strWholeString);
    const qint16 count = zCountWords(list);
    if (count < wWordIndex)
        return QStringLiteral("Invalid wWordIndex (%1) in string %2.").arg(wWordIndex).arg(list);

    QString rest = list;
    for (int i = 0; i <= count; ++i) {
        // The 1-based place of the opening delimiter is also the 0-based index of the character
        // after it. For "a" "b", open is 1 and close 3, so the word has length 3 - 1 - 1 = 1, and
        // the rest from index 4 is "b" with its quotes.
        const qsizetype open = rest.indexOf(charDelim) + 1; // 1-based, 0 when missing
        const qsizetype close = rest.indexOf(charDelim, open) + 1;
        if (i == wWordIndex) {
            if (close != 0)
                return zWordText(rest, open, close - open - 1);
            // The word would be a substring of negative length.
            zLogError(makeFailure(InvalidCall), QStringLiteral("zGetWord"));
            return QString();
        }
        // The one character after a closing delimiter is dropped unread.
        rest = rest.mid(close + 1);
    }
    // Reached by a negative index only, which passes the range check and matches no pass; nothing
    // is logged.
    return QString();
}

QString zReplaceWord(qint16 wWordIndex, const QString &strNewWord, const QString &strWholeString,
                     const QString &charSep, const QString &charDelim)
{
    // An index outside 0 to this count exchanges nothing, and a word zGetWord cannot take is
    // written as an empty one.
    const qint16 count = zCountWords(strWholeString);
    QString result;
    for (int i = 0; i <= count; ++i) {
        const QString word =
            i == wWordIndex ? strNewWord : zGetWord(static_cast<qint16>(i), strWholeString, charSep, charDelim);
        if (i > 0)
            result += charSep;
        result += charDelim + word + charDelim;
    }
    return result;
}

} // namespace modCommon
