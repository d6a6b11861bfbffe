// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The separators the program's texts are joined with.
namespace modCommon {

// The separator of word lists (the note tag, the font line) and of the pieces of captions and file lines.
inline const QString kSpace = QStringLiteral(" ");
// The delimiter of the words of a word list.
inline const QString kQuote = QStringLiteral("\"");
// The end of every line of a text file the program writes, and of the lines of a message.
inline const QString kCrLf = QStringLiteral("\r\n");

} // namespace modCommon
