// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/DeleteNote.h"

#include "common/Boxes.h"
#include "common/Files.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "platform/Folders.h"
#include "platform/OpenFile.h"
#include "platform/Services.h"
#include <QCoreApplication>

using namespace modCommon;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace collection {

void zDeleteSavedNote(platform::CommonDialog &dialog)
{
    // The dialog offers note files first, but whatever file is picked is deleted.
    const QString file = zShowOpenDialog(dialog, QCoreApplication::translate("DeleteNote", "Delete"), zNoteFilter(), 2,
                                         QString(), platform::services().programFolder);
    if (file.isEmpty())
        return;
    if (zMsgBox(QCoreApplication::translate("DeleteNote", "Are you sure you want to delete %1.").arg(file),
                MsgButtons::YesNo, MsgIcon::Question,
                QCoreApplication::translate("DeleteNote", "Delete?")) != MsgAnswer::Yes)
        return;
    // To the trash, so that a file manager can bring it back; deleted for good only where its
    // disk has no trash.
    const platform::Services &s = platform::services();
    QString went = s.trash ? s.trash(file) : QString();
    if (!went.isEmpty()) {
        went = QStringLiteral("The file '%1' was moved to the trash: %2").arg(file, went);
    } else if (const int error = platform::zRemoveFile(file)) {
        // Gone already, no right to its folder, a folder picked: say so, and nothing is deleted.
        zMsgBox(QCoreApplication::translate("DeleteNote", "The file %1 could not be deleted.").arg(file) + kCrLf +
                    kCrLf + platform::zSystemFailure(error).description(),
                MsgButtons::OkOnly, MsgIcon::None, QCoreApplication::translate("DeleteNote", "Not deleted"));
        return;
    } else {
        went = QStringLiteral("The file '%1' was deleted: there is no trash for it.").arg(file);
    }
    zWriteLog(went);
    zMsgBox(QCoreApplication::translate("DeleteNote", "%1 deleted.").arg(file), MsgButtons::OkOnly, MsgIcon::None,
            QCoreApplication::translate("DeleteNote", "File Deleted"));
}

} // namespace collection
