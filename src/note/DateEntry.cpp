// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/DateEntry.h"

#include "common/Convert.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "common/WordList.h"
#include "platform/Failure.h"
#include "platform/Services.h"
#include <QCoreApplication>

namespace note {

namespace {
// Judges a typed date piece by piece, from left to right, and the first piece that does not pass
// decides the outcome. zReadDate does the reading and fills the result without showing or throwing
// for a bad part; zTakeDate gives it the clock's day, then turns the outcome into a returned text,
// a message or a thrown failure. Eight is the length of mm/dd/yy with both digits of each part
// written.
constexpr qsizetype kMaxDateLength = 8;

// A month or day part: one character passes untested; two must read as a number not above
// limit; anything else is rejected.
Outcome zCheckPart(const QString &strPart, int limit, int &failure)
{
    if (strPart.isEmpty() || strPart.size() > 2)
        return Outcome::Rejected;
    if (strPart.size() == 1)
        return Outcome::Accepted;
    qint16 value = 0;
    try {
        // Text that is no number makes the conversion throw; its number leaves through failure, so
        // zReadDate gets an outcome to pass on.
        value = modCommon::zCInt(strPart);
    } catch (const platform::Failure &f) {
        failure = f.number();
        return Outcome::Failed;
    }
    return value > limit ? Outcome::Rejected : Outcome::Accepted;
}
} // namespace

QString zDateText(const QDate &day) { return day.toString(QStringLiteral("MM/dd/yy")); }

Result zReadDate(const QString &strAnswer, const QDate &today)
{
    Result r;
    r.trimmed = modCommon::zTrimSpaces(strAnswer);
    const QString &text = r.trimmed;
    // Each return goes through here, after trimmed is set, so the message can quote the answer
    // whichever check ended the reading.
    const auto ends = [&r](Outcome outcome, int failure = 0) {
        r.outcome = outcome;
        r.failure = failure;
        return r;
    };
    if (text.isEmpty())
        return ends(Outcome::Empty);
    // Tested before the slashes, as the word has none and would end as a failed call.
    if (text.toLower() == QLatin1String("today")) {
        r.date = zDateText(today);
        return ends(Outcome::Accepted);
    }
    // The length comes before the search for a slash: "yesterday" (9 characters) is rejected,
    // while "monday" (6) goes on and fails for its missing slash.
    if (text.size() > kMaxDateLength)
        return ends(Outcome::Rejected);

    const qsizetype slash1 = text.indexOf(QLatin1Char('/'));
    if (slash1 < 0)
        return ends(Outcome::Failed, platform::err::InvalidCall);
    int failure = 0;
    // The month is judged before the second slash is looked for, so "13/5" is rejected but "12/5"
    // fails.
    if (const Outcome month = zCheckPart(text.left(slash1), 12, failure); month != Outcome::Accepted)
        return ends(month, failure);

    const qsizetype slash2 = text.indexOf(QLatin1Char('/'), slash1 + 1);
    if (slash2 < 0)
        return ends(Outcome::Failed, platform::err::InvalidCall);
    // For "7/4/24" the slashes are at 1 and 3, so the day is the one character from 2.
    if (const Outcome day = zCheckPart(text.mid(slash1 + 1, slash2 - slash1 - 1), 31, failure);
        day != Outcome::Accepted)
        return ends(day, failure);

    const qsizetype yearLength = text.size() - slash2 - 1;
    if (yearLength < 1 || yearLength > 2)
        return ends(Outcome::Rejected);
    r.date = text;
    return ends(Outcome::Accepted);
}

QString zInvalidDateText(const QString &strTrimmed)
{
    using modCommon::kCrLf;
    return QCoreApplication::translate("DateEntry", "The date %1 is not a valid date.").arg(strTrimmed) + kCrLf +
           kCrLf + QCoreApplication::translate("DateEntry", "It must be in the format of mm/dd/yy.");
}

QString zDatePrompt(const QString &strFirstSentence)
{
    using modCommon::kCrLf;
    // The format and the word "today" are the same in every language: the text says so.
    return strFirstSentence + kCrLf + kCrLf +
           QCoreApplication::translate("DateEntry", "Dates should be in the format of mm/dd/yy.") + kCrLf + kCrLf +
           QCoreApplication::translate("DateEntry", "Today is a recognized non-date word.");
}

QString zTakeDate(const QString &strAnswer)
{
    const Result r = zReadDate(strAnswer, platform::services().clock->now().date());
    switch (r.outcome) {
    case Outcome::Accepted: return r.date;
    case Outcome::Rejected:
        modCommon::zMsgBox(zInvalidDateText(r.trimmed), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                           QCoreApplication::translate("DateEntry", "Invalid date"));
        return QString();
    // A number caught in zCheckPart, or the one for a missing slash, becomes an exception again
    // here.
    case Outcome::Failed: throw platform::makeFailure(r.failure);
    case Outcome::Empty: break;
    }
    return QString();
}

} // namespace note
