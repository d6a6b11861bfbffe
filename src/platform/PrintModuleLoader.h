// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrintModule.h"

namespace platform {

// The print module from the first folder that holds one that loads: services().printModuleFolders,
// or the program's own file folders (zOwnFileFolders) where that is empty. Loaded when first asked
// for and then kept. Fails with 482, as a printer does, with the loader's reasons, when none loads.
PrintModule &zPrintModule();

} // namespace platform
