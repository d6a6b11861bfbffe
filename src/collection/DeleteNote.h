// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class CommonDialog;
}

namespace collection {

// Delete Saved Note: a file picked in the open dialog of the given common dialog is deleted
// once the user has said yes.
void zDeleteSavedNote(platform::CommonDialog &dialog);

} // namespace collection
