// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Puts the application's style behind one that is the same except that the overflow arrow every
// menu bar and toolbar asks for when it is made is loaded once; called once, after the
// application is made.
void zUseSharedArrowStyle();

} // namespace platform
