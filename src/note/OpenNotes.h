#pragma once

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
