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

} // namespace platform
