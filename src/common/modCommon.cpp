// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/modCommon.h"

namespace modCommon {

// Holds the shared state as plain globals that begin empty or zero. zResetGlobals repeats those
// values by hand, so a global added here needs its line there, or its value outlasts the reset.
QString strFontName;
qint16 wFontSize = 0;
qint16 wFontBold = 0;
qint16 wFontItalic = 0;
qint16 wOpenToday = 0;
qint16 wBeepToday = 0;
qint16 wAutoSave = 0;
qint16 wNotePlaces = 0;
qint16 wTrayIcon = 0;
qint16 wCustomIcon = 0;
qint16 wOpenIcon = 0;
qint16 wNoteCount = 0;
QString strListPick;
QString strHistoryPick;
QString strLogFile;
QString strTempFile;

void zSetNoteCount(qint16 wCount) { wNoteCount = wCount; }

void zResetGlobals()
{
    strFontName.clear();
    wFontSize = wFontBold = wFontItalic = 0;
    wOpenToday = wBeepToday = 0;
    wAutoSave = wNotePlaces = wTrayIcon = 0;
    wCustomIcon = wOpenIcon = 0;
    // Through the setter, which stays the one writer of the count.
    zSetNoteCount(0);
    strListPick.clear();
    strHistoryPick.clear();
    strLogFile.clear();
    strTempFile.clear();
}

} // namespace modCommon
