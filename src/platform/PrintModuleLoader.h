// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrintModule.h"

#include <QStringList>

namespace platform {

// Where the program looks for its print module, in this order: beside the program file (the
// build folder), the module folder of an install beside the program file's (an install under any
// prefix, the package), and the folder the build installs it into (a program file copied
// elsewhere). Never the current folder nor one the environment names: whoever set those would
// have their code run inside the program.
QStringList zPrintModuleFolders();

// The print module from the first folder that holds one that loads: services().printModuleFolders,
// or zPrintModuleFolders() where that is empty. Loaded when first asked for and then kept. Fails
// with 482, as a printer does, with the loader's reasons, when none loads.
PrintModule &zPrintModule();

} // namespace platform
