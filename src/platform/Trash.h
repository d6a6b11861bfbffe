// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// Moves a file to the desktop's trash (the freedesktop trash of its own disk, or the user's
// trash under the data folder), from where a file manager can bring it back. Gives where it went
// in the trash, or an empty text when there is no trash for it and the file was not moved. A
// folder is never moved.
QString zMoveToTrash(const QString &strFile);

} // namespace platform
