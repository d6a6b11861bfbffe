// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"
#include "platform/NewFile.h"
#include "platform/ReadFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// How the program opens files: never in a way that a FIFO, socket or device in a file's place
// can block it, and never writing through a link planted where it creates a file of its own.
namespace platform {

// A path as the bytes the system takes, and back. A name that is not valid UTF-8 keeps each
// byte that does not decode as the code point U+DC80 + byte (which UTF-8 cannot hold), so it
// comes back to the same bytes; Qt's own conversion puts U+FFFD there and loses the file.
QByteArray zPathBytes(const QString &strPath);
QString zPathText(QByteArrayView bytes);

// Where the bytes of every write go: the program writes them; a test puts in a disk that fills
// up. Returns the bytes written, or -1 with errno set, as write(2) does.
using DiskWrite = std::function<qint64(int fd, const char *data, qint64 len)>;

// Whether a regular file stands at the path, links followed.
bool zIsRegularFile(const QString &strFile);

// The path with its links and "." and ".." resolved, as zPathText gives names; empty when
// nothing is there.
QString zCanonicalPath(const QString &strPath);

// Removes the file; 0, or the errno of the failure.
int zRemoveFile(const QString &strFile);

// A path a Qt file dialog gave back, as the names on disk are held. Qt shows a name that is
// not UTF-8 with U+FFFD for its odd bytes, and that path leads nowhere; when exactly one name
// of the folder shows that way, it is the one picked. Any other path comes back as it is.
QString zPathAsListed(const QString &strShown);

// Appends bytes to a file of the program's own, created when missing. A link, FIFO, socket or
// device at the name fails (with 75) instead of being written through or waited on.
void zAppendToFile(const QString &strFile, const QByteArray &bytes);

} // namespace platform
