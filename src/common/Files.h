// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CommonDialog.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace modCommon {

// The filter every file dialog of the program is given: kNoteFilter in English, zNoteFilter()
// in the person's language.
inline constexpr char kNoteFilterSource[] =
    QT_TRANSLATE_NOOP("modCommon", "All files (*.*) | *.*|Save Files (*.sav) | *.sav");
inline const QString kNoteFilter = QString::fromLatin1(kNoteFilterSource);
inline QString zNoteFilter() { return QCoreApplication::translate("modCommon", kNoteFilterSource); }

// The part of a path after its last separator; empty when there is none or the path ends in one.
QString zGetFileFromPath(const QString &strPath);

// True when both paths name one file: the same text, or the same file once links and "." or
// ".." are resolved. File names that differ only in letter case are different files here.
bool zSameFile(const QString &strA, const QString &strB);

// One text for all the paths zSameFile takes for one file: the resolved path, or for a path that
// cannot be resolved the path itself (marked, so that it never equals a resolved one).
QString zFileKey(const QString &strPath);

// The chosen path, or empty when the user cancels (whatever CancelError says). Other failures
// of the dialog pass on to the caller.
QString zShowOpenDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir);

// The chosen path, or empty on cancel. Any other failure is ignored and leaves what filename holds.
QString zShowSaveDialog(platform::CommonDialog &ctlDialog, const QString &strTitle, const QString &strFilter,
                        qint16 wFilterIndex, const QString &strFileName, const QString &strInitDir);

} // namespace modCommon
