// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Services.h"

namespace platform {

// Keeps the one Services object, made on first use, and fills it with borrowed pointers.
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
    // Clears what an earlier install left, so trash and folderProblem must be set after this call,
    // as zInstallQtServices does.
    s.diskWrite = nullptr;
    s.readFault = nullptr;
    s.folders = nullptr;
    s.printModuleFolders.clear();
    s.trash = nullptr;
    s.folderProblem.clear();
}

} // namespace platform
