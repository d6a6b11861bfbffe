// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own services, on Qt. Apart from the services themselves, so that what only uses
// them (the date scan's program among it) links none of the toolkit's windows.
#include "platform/QtDialogBackend.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtPrinter.h"
#include "platform/QtSettingsStore.h"
#include "platform/Services.h"
#include "platform/Trash.h"

#include <QApplication>

namespace platform {

void SystemBeeper::beep() { QApplication::beep(); }

void zInstallQtServices(const ProgramFolder &found)
{
    static QtMessageBoxes boxes;
    static QtDialogBackend dialogs;
    static QtSettingsStore settings;
    static QtPrinter printer;
    static SystemClock clock;
    static SystemBeeper beeper;
    zInstallServices(boxes, dialogs, settings, printer, clock, beeper, found.folder);
    services().folderProblem = found.problem;
    services().trash = zMoveToTrash;
}

} // namespace platform
