// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QToolBar;

namespace platform {

// Keeps every item of a toolbar in view at the width given (pixels), under any style: where the
// style's buttons and separators would together be wider, the buttons are narrowed alike (never
// below their picture and a little rim), then the separators, instead of the last ones going
// into the overflow menu. Done again whenever the toolbar is laid out anew (a change of style).
void zKeepToolBarWithin(QToolBar *bar, int width);

} // namespace platform
