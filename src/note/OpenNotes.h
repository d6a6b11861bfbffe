#pragma once

#include "common/Files.h"
#include "note/frmNote.h"
#include "platform/Services.h"

#include <type_traits>

// The open notes: the note windows of the collection of open windows, in its order.

// Visits the note windows in the given direction, passing over every other window (the count
// is read once, before the walk, as WindowRegistry::walk says). A visit that returns a truth
// value ends the walk by returning false; zWalkNotes then returns false, and true otherwise.
template<class Visit>
bool zWalkNotes(platform::Walk direction, Visit &&visit)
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

// The first open note, upward, whose file is strFile (zSameFile); null when no note holds it.
frmNote *zNoteHolding(const QString &strFile);

// While one lives, zNoteHolding looks the file up among the open notes instead of visiting each,
// and every path is resolved once (SameFileBatch): a command that opens a whole folder would
// otherwise ask every open note about every file. A note whose tag is set meanwhile is looked
// at again (zNoteTagChanged). Live only for one command's own run.
class OpenNotesBatch {
public:
    OpenNotesBatch();
    ~OpenNotesBatch();
    OpenNotesBatch(const OpenNotesBatch &) = delete;
    OpenNotesBatch &operator=(const OpenNotesBatch &) = delete;

private:
    modCommon::SameFileBatch m_files;
    bool m_outer; // the first of nested batches; it alone drops the index
};

// A note tells this whenever its tag is set, as the file it holds may have changed.
void zNoteTagChanged(frmNote *note);
