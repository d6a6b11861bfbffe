// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class NoteText;

// Finding typed words in a note's text, matched as Find Notes matches them.
namespace note {

enum class FindWay { Next, Previous };

// Selects the next place of the words (folded, as modCommon::zSearchWords gives them) after the
// selection, or the one before it, going round at the end of the text; false, the selection
// left as it stands, where the text holds none.
bool zFindInText(NoteText &text, const QStringList &words, FindWay way);

// Selects the first place of the words in the text and brings it into view; false, the text
// left as it stands, where it holds none.
bool zSelectFirstWords(NoteText &text, const QStringList &words);

} // namespace note
