// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

// How typed words are matched in a text, the same for Find Notes and for a note's find field.
namespace modCommon {

// Text as it is compared: compatibility decomposition, full Unicode case folding (ß is ss), the
// marks dropped ("Crème Brûlée" becomes "creme brulee"); every run of characters that are
// neither letters nor digits becomes one space, none at either end. origins, when given, gets
// for each character of the result the place in text of the character it came from: a
// character that folds to several (ß, ﬃ) gives each of them its own place.
QString zFoldText(QStringView text, std::vector<qsizetype> *origins = nullptr);

// zFoldText in UTF-8 (plain ASCII the short way), as an index keeps many texts.
QByteArray zFoldUtf8(QStringView text);

// The words of a search as typed, folded, each once, in the order typed.
QStringList zSearchWords(const QString &strTyped);

// A place of the text, [start, end): whole characters, their marks included.
using TextPlace = std::pair<qsizetype, qsizetype>;

// Where the folded words stand in text, each anywhere in a word, in order, overlaps joined.
std::vector<TextPlace> zWordPlaces(QStringView text, const QStringList &words);

} // namespace modCommon
