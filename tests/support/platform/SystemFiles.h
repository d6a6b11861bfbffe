// SPDX-License-Identifier: GPL-3.0-or-later
// Files made and read by the system's own calls: FIFOs, sockets, links, names that are no UTF-8.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Puts a FIFO ("pipe"), a Unix socket ("socket") or a link to target ("link") at path. Made by
// the system itself, so they are what they say for root too.
bool plant(const QString &kind, const QString &path, const QString &target = {});

// What stands at path, links not followed: "file", "link", "none" or "other".
QString kindAt(const QString &path);

// The names of a folder as the system holds them.
QList<QByteArray> namesIn(const QString &folder);

// Writes bytes to a file named by the system's bytes (a name Qt's own conversion would change).
bool writeBytesNamed(const QByteArray &name, const QByteArray &bytes);

QByteArray readBytesNamed(const QByteArray &name);
