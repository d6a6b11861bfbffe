// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class CommonDialog;
}

namespace collection {

// Delete Saved Note: a file picked in the open dialog of the given common dialog is moved to the
// trash, or deleted where there is no trash for it, once the user has said yes. The log says
// where it went.
void zDeleteSavedNote(platform::CommonDialog &dialog);

} // namespace collection
