// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CommonDialog.h"
#include "platform/Folders.h"
#include "platform/MessageBoxes.h"
#include "platform/Printing.h"
#include "platform/SaveFile.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"
#include "platform/WindowRegistry.h"

#include <QStringList>
#include <functional>

namespace platform {

// Everything that waits for a person or touches the machine. The program installs the Qt
// services; tests install scripted ones.
struct Services {
    MessageBoxes *boxes = nullptr;
    DialogBackend *dialogs = nullptr;
    SettingsStore *settings = nullptr;
    Printer *printer = nullptr;
    Clock *clock = nullptr;
    Beeper *beeper = nullptr;
    VersionInfo version;
    QString programFolder;
    // Set when neither the program folder nor the per-user folder can be written.
    QString folderProblem;
    // The title of every message and input box that is given none: set at start-up.
    QString appTitle;
    WindowRegistry windows;
    // Empty: the system's write(2) (platform/OpenFile.h).
    DiskWrite diskWrite;
    // Empty: no file breaks before it is read (zReadFault).
    ReadFault readFault;
    // Null: the file system's own (zFolders).
    Folders *folders = nullptr;
    // Empty: the folders the program looks for its print module in (zOwnFileFolders).
    QStringList printModuleFolders;
    // Moves a deleted file to the desktop's trash and gives where it went (zMoveToTrash); empty,
    // or giving an empty text, where there is none: the file is then deleted for good. The tests'
    // services have none, so that no test fills the trash of the person who runs it.
    std::function<QString(const QString &strFile)> trash;
};

Services &services();

// Puts the given services in place; they must outlive their use.
void zInstallServices(MessageBoxes &boxes, DialogBackend &dialogs, SettingsStore &settings, Printer &printer,
                      Clock &clock, Beeper &beeper, const QString &programFolder);

// The Qt services of the program, owned for the lifetime of the process.
void zInstallQtServices(const ProgramFolder &found);

} // namespace platform
