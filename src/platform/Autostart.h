// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Starting with the desktop: the program's own desktop entry, under its desktop id, in the
// user's autostart folder ($XDG_CONFIG_HOME/autostart/), which desktops read at log-in. The
// entry's presence is the setting; nothing else records it.
namespace platform {

QString zAutostartFile();
bool zStartsAtLogin();

// The program's desktop entry, every Exec line starting strProgram (quoted as desktop entries
// quote a program's path) in place of the name the installed entry runs by.
QByteArray zAutostartEntry(const QString &strProgram);

// Writes the entry for strProgram (one rename, as every file of ours), or removes it. Fails with
// 75 and the reason.
void zSetStartAtLogin(bool on, const QString &strProgram);

} // namespace platform
