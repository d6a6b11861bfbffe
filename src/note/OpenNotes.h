// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Files.h"
#include "note/frmNote.h"
#include "platform/Services.h"

#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <type_traits>
#include <vector>

// The open notes: the note windows of the collection of open windows, in its order.
namespace note {

// Visits the note windows in the given direction, passing over every other window (the count
// is read once, before the walk, as WindowRegistry::walk says). A visit that returns a truth
// value ends the walk by returning false; zWalkNotes then returns false, and true otherwise.
template <class Visit> bool zWalkNotes(platform::Walk direction, Visit &&visit)
{
    return platform::services().windows.walk(direction, [&visit](QWidget &window) {
        auto *note = qobject_cast<frmNote *>(&window);
        if (!note)
            return true;
        if constexpr (std::is_same_v<std::invoke_result_t<Visit &, frmNote &>, bool>) {
            return visit(*note);
        } else {
            visit(*note);
            return true;
        }
    });
}

// The number of open note windows.
inline int zCountNotes()
{
    int count = 0;
    zWalkNotes(platform::Walk::Upward, [&count](frmNote &) { ++count; });
    return count;
}

// The open notes by the file each holds, with every path resolved once: a command that opens a
// whole folder asks which note holds each file, and would otherwise ask every open note about
// every file. The command makes one for its own run and hands it to what it calls. A note opened
// meanwhile is added by whoever opens it (zDoOpen does); a note it knows whose tag is set
// meanwhile is looked at again.
class OpenNotesLookup {
public:
    OpenNotesLookup();
    OpenNotesLookup(const OpenNotesLookup &) = delete;
    OpenNotesLookup &operator=(const OpenNotesLookup &) = delete;

    // A note that was opened while the lookup lives.
    void zAdd(frmNote *note);
    // As note::zNoteHolding.
    frmNote *zNoteHolding(const QString &strFile);

private:
    void zIndex(frmNote *note);
    modCommon::ResolvedPaths m_paths;
    QMultiHash<QString, QPointer<frmNote>> m_byFile;
    // Notes whose tag was set since they were last indexed.
    std::vector<QPointer<frmNote>> m_changed;
    // Holds the connections to the notes' tag changes: they end with the lookup.
    QObject m_watch;
};

// The first open note, upward, whose file is strFile (zSameFile); null when no note holds it.
// Looked up in lookup when one is given.
frmNote *zNoteHolding(const QString &strFile, OpenNotesLookup *lookup = nullptr);

} // namespace note
