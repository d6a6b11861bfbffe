#include "note/OpenNotes.h"

#include <QMultiHash>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace {
// The open notes by the key of the file each holds, while an OpenNotesBatch lives; null outside one.
struct NoteIndex {
    QMultiHash<QString, QPointer<frmNote>> byFile;
    // Notes whose tag was set since they were last indexed.
    std::vector<QPointer<frmNote>> changed;

    void add(frmNote *note)
    {
        const QString key = modCommon::zFileKey(note->zTagWord(TagWord::FilePath));
        if (!byFile.contains(key, note))
            byFile.insert(key, note);
    }
};
NoteIndex *gIndex = nullptr;

bool zHolds(const frmNote &note, const QString &strFile)
{
    return modCommon::zSameFile(note.zTagWord(TagWord::FilePath), strFile);
}
} // namespace

OpenNotesBatch::OpenNotesBatch()
    : m_outer(!gIndex)
{
    if (!m_outer)
        return;
    gIndex = new NoteIndex;
    zWalkNotes(platform::Walk::Upward, [](frmNote &note) { gIndex->add(&note); });
}

OpenNotesBatch::~OpenNotesBatch()
{
    if (m_outer) {
        delete gIndex;
        gIndex = nullptr;
    }
}

void zNoteTagChanged(frmNote *note)
{
    if (gIndex)
        gIndex->changed.emplace_back(note);
}

frmNote *zNoteHolding(const QString &strFile)
{
    frmNote *first = nullptr;
    const auto firstOf = [&first](const auto &holds) {
        zWalkNotes(platform::Walk::Upward, [&](frmNote &note) {
            if (!holds(note))
                return true;
            first = &note;
            return false;
        });
        return first;
    };
    if (!gIndex)
        return firstOf([&strFile](const frmNote &note) { return zHolds(note, strFile); });

    for (const QPointer<frmNote> &note : std::exchange(gIndex->changed, {}))
        if (note)
            gIndex->add(note);
    // Entries of notes that are gone, or that hold another file by now, are dropped here.
    const QString key = modCommon::zFileKey(strFile);
    std::vector<frmNote *> holding;
    for (auto it = gIndex->byFile.find(key); it != gIndex->byFile.end() && it.key() == key;) {
        frmNote *note = it.value();
        if (!note || !platform::services().windows.contains(note) || !zHolds(*note, strFile)) {
            it = gIndex->byFile.erase(it);
            continue;
        }
        holding.push_back(note);
        ++it;
    }
    if (holding.size() <= 1)
        return holding.empty() ? nullptr : holding.front();
    // Several notes hold the file: the first of them in the walk, as without the index.
    return firstOf([&holding](frmNote &note) { return std::find(holding.begin(), holding.end(), &note) != holding.end(); });
}
