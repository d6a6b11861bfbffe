// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"
#include "platform/HeldFile.h"

#include <sys/types.h>

#include <QByteArray>
#include <QString>

// Folders and files that only this user can reach: where the program keeps what another user
// must not be able to plant, replace or read (the single instance's lock and socket).
namespace platform {

// A per-user folder of the XDG kind: the variable when it is an absolute path, else strUnderHome
// below the home folder.
QString zXdgHome(const char *strVariable, const QString &strUnderHome);

// The per-user state folder: XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
QString zStateHome();

// Empty when the folder is one that only this user can reach: a folder and not a link to one
// (lstat, so a link is never followed), owned by this user, mode 0700. Otherwise why not, the
// path in front: "<path> is a link", "<path> belongs to another user (uid 65534)", ...
Said zWhyNotPrivate(const QString &strFolder);

// Where the lock and socket of the one running copy go.
struct RuntimeFolder {
    QString folder;   // empty when there is none that may be used
    Said problem;     // why there is none
    QString passedBy; // empty, or why XDG_RUNTIME_DIR was not taken (said once, not a failure)
};

// XDG_RUNTIME_DIR when it is a private folder of this user's; otherwise the program's own
// "Lumvik/run" under the state folder, made and checked. Asked before every use.
RuntimeFolder zRuntimeFolder();

// The program's own "Lumvik/run" under the state folder: made (0700) where it is missing, then
// checked before it is used, as are the folders above it that could swap it for another: the
// state folder and "Lumvik" may be written by no one but this user (or root, for the state
// folder), unless sticky as /tmp is. What every start of this user's finds, whatever its
// XDG_RUNTIME_DIR says.
RuntimeFolder zStateRunFolder();

// Up to maxBytes of a file of this user's, never through a link, FIFO or device; empty when it
// is missing or not what it should be.
QByteArray zReadOwnFile(const QString &strFile, qsizetype maxBytes);

// Empty when a socket of this user's stands at the path (lstat) or nothing does (then missing
// is true); otherwise why it may not be used or removed.
Said zWhyNotOwnSocket(const QString &strPath, bool &missing);

// The user on the other end of a connected local socket (SO_PEERCRED), or -1 when the system
// cannot say; the process id goes to pid.
qint64 zPeerUser(int fd, qint64 *pid = nullptr);

// Reasons as the messages give them: the path in native form, then the system's reason for
// error, or the other user who owns it (in English for the log, and as shown).
QString zNative(const QString &strPath);
Said zSystemReason(const QString &strPath, int error);
Said zOtherUser(const QString &strPath, uid_t uid);

} // namespace platform
