// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Services.h"
#include "platform/QtSettingsStore.h"

#include "platform/QtDialogBackend.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtPrinter.h"

#include "platform/Trash.h"

namespace platform {

Services &services()
{
    static Services s;
    return s;
}

void zInstallServices(MessageBoxes &boxes, DialogBackend &dialogs, SettingsStore &settings, Printer &printer,
                      Clock &clock, Beeper &beeper, const QString &programFolder)
{
    Services &s = services();
    s.boxes = &boxes;
    s.dialogs = &dialogs;
    s.settings = &settings;
    s.printer = &printer;
    s.clock = &clock;
    s.beeper = &beeper;
    s.programFolder = programFolder;
    s.diskWrite = nullptr;
    s.readFault = nullptr;
    s.folders = nullptr;
    s.printModuleFolders.clear();
    s.trash = nullptr;
    s.folderProblem.clear();
}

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
