// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The caption of a note window, one function for each moment that sets it. Every caption
// begins with the note number; "file" is the file name part of the file path (zGetFileFromPath).
//
//   new note   number
//   opened     number + " " + [title + " - "] + file + " - Saved"   title and file trimmed; the title part
//                                                                    left out when the title is empty
//   saved      number + " " + title + [" - "] + file + " - Saved"   title as it stands; the " - " left out
//                                                                    when the title is empty or spaces only
//   unsaved    number + " " + [title + " - "] + file                 the title part left out when the title is
//                                                                    empty (zUnSaveNote, the first change after
//                                                                    a save or an open)
//   titled     number + " " + trimmed(title + [" - " + file])        the Title command; the file part
//                                                                    left out when there is no file path
//   recovered  the unsaved form for a note with a file; for one without, number + [" " + title]
//              (the title trimmed), as the title command leaves a never saved note

QString zNewNoteCaption(const QString &strNumber);
QString zOpenedNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath);
QString zSavedNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath);
QString zUnsavedNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath);
QString zTitledNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath);
QString zRecoveredNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath);
