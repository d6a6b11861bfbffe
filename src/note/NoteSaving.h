// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/NoteFile.h"

#include <QString>

class QCloseEvent;
class frmNote;

// Saving a note and closing it: the save commands, the writer of the note file, and the close
// handling that asks for a save first.
namespace note {

// What zDoSave writes: title and date marker from the tag, font, text, encoding.
NoteContent zContent(const frmNote &note);
// Writes the note to the file and gives what the file is like on disk now; fails with the
// reason when it cannot, and with 6 when the note is larger than a note file may be. With
// replaces, only over the content it stamps (or where nothing stands, for a stamp of no file):
// what another program put there meanwhile stays, and the write fails with 58.
FileStamp zDoSave(const frmNote &note, const QString &strFile, const FileStamp *replaces = nullptr);
// Size, modification time and content hash of a file; not known (size -1) when there is no
// such file or it cannot be read.
FileStamp zFileStampOf(const QString &strFile);

// The save commands return true only when the note was written: a cancelled dialog, a declined
// overwrite or a file that could not be written all leave the note unsaved.
// Save: to the note's file, or through the save dialog when it has none.
bool zSaveNote(frmNote &note);
// Save As: the save dialog, suggesting the note's file or, when it has none, its name.
bool zSaveNoteAs(frmNote &note);
// The save dialog, suggesting strOldFileName.
bool zDoConfirmSave(frmNote &note, const QString &strOldFileName);

// Save as it runs while one types: to the note's file, where it has one and changes, with no
// question and no box. Where Save would ask (the file was changed on disk) nothing is written.
// Empty when the note holds no change that is not in its file now; otherwise why, for the log.
QString zSaveAsTyped(frmNote &note);

// The close handling of a note window, however it was asked to close: a note with changes, or a
// note never saved that is not empty, asks first; saving as one types, a note with a file is
// saved instead. Cancel, and a save that did not happen, keep the note open and refuse the close,
// so the command that was closing it ends there.
void zCloseNote(frmNote &note, QCloseEvent &event);

} // namespace note
