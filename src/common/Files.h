#pragma once

#include "platform/CommonDialog.h"

#include <QString>
#include <QtGlobal>

namespace modCommon {

// The filter every file dialog of the program is given.
inline const QString kNoteFilter = QStringLiteral("All files (*.*) | *.*|Save Files (*.sav) | *.sav");

// The part of a path after its last separator; empty when there is none or the path ends in one.
QString zGetFileFromPath(const QString &strPath);

// The chosen path, or empty when the user cancels (whatever CancelError says). Other failures
// of the dialog pass on to the caller.
QString zShowOpenDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir);

// The chosen path, or empty on cancel. Any other failure is ignored and leaves what filename holds.
QString zShowSaveDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir);

} // namespace modCommon
