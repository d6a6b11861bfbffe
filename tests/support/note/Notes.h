// SPDX-License-Identifier: GPL-3.0-or-later
// The note layer's test helpers: the open notes in the order they were loaded.
#pragma once

#include <vector>

class frmNote;

// The open notes in the order they were loaded.
std::vector<frmNote *> notes();
frmNote *noteAt(int index);
