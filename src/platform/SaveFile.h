#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// The file layer under every write that replaces a file. The program uses QSaveFile itself;
// a test puts in one that fails where it says (a full disk cannot be had otherwise when the
// tests run as root).
using SaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString &strFile)>;

// Writes bytes as the whole new content of the file: the old file is replaced only once the new
// one is complete on disk. Fails with 75 and the reason the file layer gave, the path in front.
void zWriteWholeFile(const QString &strFile, const QByteArray &bytes);

// The step before a note file is opened for reading, by a scan or by opening a note. The program
// has none; a test breaks the file there (deletes it, puts a folder in its place) or gives the
// system error the open is to fail with, since tests run as root and no file is unreadable to them.
using ReadFault = std::function<int(const QString &strFile)>;

// The system error the read of the file is to fail with, 0 for none.
int zReadFault(const QString &strFile);
// The same, through the given fault rather than the services' own.
int zReadFault(const ReadFault &fault, const QString &strFile);

} // namespace platform
