// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/FindInNote.h"

#include "common/WordMatch.h"
#include "note/NoteText.h"

#include <algorithm>

namespace note {

// Both functions list the places of the words afresh from the current text, pick one and select
// it. The binary searches here need that list in rising order of start.
bool zFindInText(NoteText &text, const QStringList &words, FindWay way)
{
    const std::vector<modCommon::TextPlace> places = modCommon::zWordPlaces(text.zText(), words);
    if (places.empty())
        return false;
    const auto [anchor, position] = text.zSelection();
    // The anchor lies after the cursor when the selection was made backwards, so the smaller end
    // is its start.
    const qsizetype start = qMin(anchor, position);
    // From a selection, the place after its start; from the bare cursor, one that begins there.
    const qsizetype from = anchor != position ? start + 1 : start;
    const auto starts = [](const modCommon::TextPlace &p, qsizetype at) { return p.first < at; };
    // With places at 5, 12 and 20 and the one at 12 selected, from is 13: Next takes 20, and
    // Previous takes 5.
    const auto after = std::lower_bound(places.begin(), places.end(), from, starts);
    const auto before = std::lower_bound(places.begin(), places.end(), start, starts);
    modCommon::TextPlace found;
    if (way == FindWay::Next)
        found = after != places.end() ? *after : places.front();
    else
        found = before != places.begin() ? *(before - 1) : places.back();
    text.zSelect(int(found.first), int(found.second));
    return true;
}

bool zSelectFirstWords(NoteText &text, const QStringList &words)
{
    const std::vector<modCommon::TextPlace> places = modCommon::zWordPlaces(text.zText(), words);
    if (places.empty())
        return false;
    text.zSelect(int(places.front().first), int(places.front().second));
    return true;
}

} // namespace note
