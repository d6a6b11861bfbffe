// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {
class CommonDialog;
}

namespace note {

// The default note font command: the font dialog of the given common dialog starts at the
// default note font, the chosen font becomes the default, storeFont keeps it, and when notes
// are open the user is asked whether they take it too. Ends silently on any failure, a
// cancelled dialog included.
void zChangeDefaultFont(platform::CommonDialog &dialog, const std::function<void()> &storeFont);

} // namespace note
