// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/OpenNotesLookup.h"

#include "note/OpenNotes.h"
#include "platform/Services.h"

#include <algorithm>
#include <utility>

namespace note {

OpenNotesLookup::OpenNotesLookup()
{
    zWalkNotes(platform::Walk::Upward, [this](frmNote &note) { zAdd(&note); });
}

void OpenNotesLookup::zAdd(frmNote *note)
{
    zIndex(note);
    QObject::connect(note, &frmNote::tagChanged, &m_watch, [this, note] { m_changed.emplace_back(note); });
}

void OpenNotesLookup::zIndex(frmNote *note)
{
    const QString key = m_paths.zFileKey(note->zTagWord(TagWord::FilePath));
    if (!m_byFile.contains(key, note))
        m_byFile.insert(key, note);
}

frmNote *OpenNotesLookup::zNoteHolding(const QString &strFile)
{
    for (const QPointer<frmNote> &note : std::exchange(m_changed, {}))
        if (note)
            zIndex(note);
    // Entries of notes that are gone, or that hold another file by now, are dropped here.
    const QString key = m_paths.zFileKey(strFile);
    std::vector<frmNote *> holding;
    for (auto it = m_byFile.find(key); it != m_byFile.end() && it.key() == key;) {
        frmNote *note = it.value();
        if (!note || !platform::services().windows.contains(note) || !zHoldsFile(*note, strFile, &m_paths)) {
            it = m_byFile.erase(it);
            continue;
        }
        holding.push_back(note);
        ++it;
    }
    if (holding.size() <= 1)
        return holding.empty() ? nullptr : holding.front();
    // Several notes hold the file: the first of them in the walk, as without the lookup.
    return zFirstNote(
        [&holding](frmNote &note) { return std::find(holding.begin(), holding.end(), &note) != holding.end(); });
}

} // namespace note
