// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

namespace startup {

// The program's identity (name, version, desktop file), set before anything else reads it.
void zSetIdentity();

// Reads the command line before any window or display is needed. Returns the exit code when the
// program ends here (--help, --version, a wrong option), or -1 when it goes on; files gets the
// note files named, as absolute paths (a running copy may work in another folder) that keep the
// names' own bytes (platform::zPathText). newNote, when given, says whether --new was asked for.
int zReadCommandLine(int argc, char *argv[], QStringList &files, bool *newNote = nullptr);

// The Qt platform to ask for, or empty to leave Qt's own choice. A Wayland session does not let a
// program place its windows, and every window here has its place, so XWayland is preferred when
// one runs and the user has not picked a platform.
QByteArray zPickQtPlatform(const QByteArray &waylandDisplay, const QByteArray &qpaPlatform,
                           const QByteArray &x11Display);

// zPickQtPlatform over the environment; sets QT_QPA_PLATFORM when it picks one.
void zChooseQtPlatform();

} // namespace startup
