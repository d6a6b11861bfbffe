// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OpenFile.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Writes bytes as the whole new content of a user's file (a note): the old file is replaced only
// once the new one is complete on disk, and a link at the name leads to the file it names. Fails
// with 75 and the reason, the path in front. With a check, as NewFile::zCommit says: 58 when the
// check refuses what stands at the name, which then stays.
WrittenFile zWriteWholeFile(const QString &strFile, const QByteArray &bytes, const ReplaceCheck &check = {});

// The same for a file of the program's own (the log, the temporary print file, a recovery copy):
// whatever holds the name, a link, FIFO or socket included, is replaced, never written through.
WrittenFile zCreateFileAnew(const QString &strFile, const QByteArray &bytes,
                            NewFile::Sync sync = NewFile::Sync::ToDisk);

// The step before a note file is opened for reading, by a scan or by opening a note. The program
// has none; a test breaks the file there (deletes it, puts a folder in its place) or gives the
// system error the open is to fail with, since tests run as root and no file is unreadable to them.
using ReadFault = std::function<int(const QString &strFile)>;

// The system error the read of the file is to fail with, 0 for none.
int zReadFault(const QString &strFile);
// The same, through the given fault rather than the services' own.
int zReadFault(const ReadFault &fault, const QString &strFile);

} // namespace platform
