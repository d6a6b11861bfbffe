// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace note {

struct NextNote;

// Opens a note window for each recovery copy a run that did not end cleanly left behind, marked
// unsaved, then says how many came back, and names each copy that could not be read and is kept.
void zRecoverNotes(const NextNote &next);

// Says, in a box and in the log, when the folder of the recovery copies cannot be written: once,
// at start-up, after the log has begun.
void zSayRecoveryProblem();

} // namespace note
