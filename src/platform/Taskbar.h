// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// Keeps a window out of the desktop's task bar (only the toolbar window belongs there). Talks
// to the X11 window manager; does nothing on other platforms.
void zSkipTaskbar(QWidget *w);

} // namespace platform
