// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// The rule a typed date goes through, for the note's date marker and for the search of the
// notes of one date. It shows nothing: the callers show the "Invalid date" message and report
// the failed outcome.
namespace note {

enum class Outcome {
    Empty,    // nothing typed, or Cancel: the command ends without a word
    Accepted, // date holds the date text
    Rejected, // the "Invalid date" message, then the command ends
    Failed,   // the command ends in the error report; failure holds the number
};

struct Result {
    Outcome outcome = Outcome::Empty;
    QString date;    // Accepted: the trimmed answer as typed, or today's date text
    QString trimmed; // the answer without its outer spaces, as the message quotes it
    int failure = 0; // Failed: 5 for a missing "/", 13 for a two-character part that is no number
};

// "mm/dd/yy": two digits each, as date markers are written for today.
QString zDateText(const QDate &day);

// The answer of the date input box read by the rule; today gives the date of the word "today".
Result zReadDate(const QString &strAnswer, const QDate &today);

// The text of the "Invalid date" message for a rejected answer.
QString zInvalidDateText(const QString &strTrimmed);

// The prompt of both date input boxes, after its first sentence.
QString zDatePrompt(const QString &strFirstSentence);

// Runs the rule on the answer the way both date commands do: a rejected answer shows the
// "Invalid date" message, a failed one throws its failure for the command's error report.
// Gives the date text, or a null text when the command is to end.
QString zTakeDate(const QString &strAnswer);

} // namespace note
