// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBoxes.h"

namespace platform {

void zGiveBackKeyboard(QWidget *owner)
{
    // A minimized window stays so (a save of all notes asks over notes minimized all at once).
    if (owner && owner->isVisible() && !owner->isMinimized())
        owner->activateWindow();
}

MsgAnswer zEscapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkOnly: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    return MsgAnswer::Ok;
}

} // namespace platform
