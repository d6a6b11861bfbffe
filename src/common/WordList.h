// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Separators.h"

#include <QString>
#include <QtGlobal>

// Quoted word lists: "w0" "w1" "w2" ... with no escape for the delimiter.
namespace modCommon {

// A list has no escape for its delimiter, so a double quote that comes from outside (a file, a
// typed title, a stored font name) is held as the closing typographic quote before it enters one.
QString zWordSafe(const QString &strWord);

// Removes outer spaces only; other white space is part of the text.
QString zTrimSpaces(const QString &s);

// The number of spaces in the list once its outer spaces are removed; 0 on failure.
qint16 zCountWords(const QString &strWholeString);

// Word wWordIndex without its delimiters. Past the count: the range message. A word that
// cannot be taken is logged and gives the empty result, a null QString (an empty word "" gives
// an empty, non-null text).
QString zGetWord(qint16 wWordIndex, const QString &strWholeString, const QString &charSep,
                 const QString &charDelim = kQuote);

// The list rebuilt in canonical form with word wWordIndex exchanged; it holds count + 1 words.
QString zReplaceWord(qint16 wWordIndex, const QString &strNewWord, const QString &strWholeString,
                     const QString &charSep, const QString &charDelim = kQuote);

} // namespace modCommon
