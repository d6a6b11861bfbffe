#pragma once

namespace note {

struct NextNote;

// Opens a note window for each recovery copy a run that did not end cleanly left behind, marked
// unsaved, then says how many came back. A copy that cannot be read is logged and kept.
void zRecoverNotes(const NextNote &next);

} // namespace note
