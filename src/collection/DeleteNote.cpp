// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/DeleteNote.h"

#include "common/Boxes.h"
#include "common/Files.h"
#include "common/Separators.h"
#include "platform/Folders.h"
#include "platform/OpenFile.h"
#include "platform/Services.h"

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace collection {

void zDeleteSavedNote(platform::CommonDialog &dialog)
{
    // The dialog offers note files first, but whatever file is picked is deleted.
    const QString file = zShowOpenDialog(dialog, QStringLiteral("Delete"), kNoteFilter, 2, QString(),
                                         platform::services().programFolder);
    if (file.isEmpty())
        return;
    if (zMsgBox(QStringLiteral("Are you sure you want to delete ") + file + QStringLiteral("."), MsgButtons::YesNo,
                MsgIcon::Question, QStringLiteral("Delete?")) != MsgAnswer::Yes)
        return;
    if (const int error = platform::zRemoveFile(file)) {
        // Gone already, no right to its folder, a folder picked: say so, and nothing is deleted.
        zMsgBox(QStringLiteral("The file ") + file + QStringLiteral(" could not be deleted.") + kCrLf + kCrLf +
                    platform::zSystemFailure(error).description(),
                MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("Not deleted"));
        return;
    }
    zMsgBox(file + QStringLiteral(" deleted."), MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("File Deleted"));
}

} // namespace collection
