// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>

// Small steps the file classes share (ReadFile, NewFile, OpenFile.cpp's routines).
namespace platform {

qint64 zMilliseconds(const struct timespec &t);
// Every byte through the services' disk write, or the system's. 0, or the errno of the write
// that failed.
int zWriteAll(int fd, const char *data, qint64 len);
QString zReason(int error);
QByteArray zFolderOf(const QByteArray &path);

} // namespace platform
