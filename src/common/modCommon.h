// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The program's shared state. Flags are 16-bit integers, -1 for true and 0 for false.
namespace modCommon {

// The default note font.
extern QString strFontName;
extern qint16 wFontSize;
extern qint16 wFontBold;
extern qint16 wFontItalic;

// Start-up settings: the state of a check box, 1 or 0.
extern qint16 wOpenToday;
extern qint16 wBeepToday;

// Save notes as I type: the state of a check box, 1 or 0.
extern qint16 wAutoSave;
// The settings window's choices beyond the two start-up ones: the state of a check box, 1 or 0.
// Notes reopen where they were, and the notes open at Exit come back at the next start.
extern qint16 wNotePlaces;
// An icon in the system tray, whose presence makes the toolbar window's close box hide it.
extern qint16 wTrayIcon;

// Optional toolbar pictures.
extern qint16 wCustomIcon;
extern qint16 wOpenIcon;

// Number of the last note window created; 0 when none is left. Changed only by zSetNoteCount.
extern qint16 wNoteCount;

// Picks handed back by the two list windows.
extern QString strListPick;
extern QString strHistoryPick;

// Set at start-up.
extern QString strLogFile;
extern QString strTempFile;

// The one writer of wNoteCount: a new note steps it on, and it goes back to 0 when no note is left.
void zSetNoteCount(qint16 wCount);

// Back to the values a fresh start has (tests start the program many times in one process).
void zResetGlobals();

} // namespace modCommon
