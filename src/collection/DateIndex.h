// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileFacts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// What the date scan found in each note file of a folder, with the version of the file it found
// it in, kept in the user's state folder so that a start over a large folder reads only the files
// that changed. Only a cache: a file whose version differs from the one recorded, or that is not
// recorded, is read, and whatever stands in the index file that is no whole entry is passed over.
namespace collection {

struct DateIndexEntry {
    QByteArray name; // as the file system holds it
    platform::FileFacts facts;
    std::optional<QString> date; // the date marker the note file reader finds in it; none for none
    bool operator==(const DateIndexEntry &) const = default;
};

using DateIndex = QHash<QByteArray, DateIndexEntry>;

// Far more than the entries of 50,000 notes; what does not fit is not recorded and is read.
inline constexpr qsizetype kMaxDateIndexBytes = 8 * 1024 * 1024;

// The index's bytes: a first line, then one line for each entry, in the order given, up to
// kMaxDateIndexBytes.
QByteArray zWriteDateIndex(const std::vector<DateIndexEntry> &entries);
// The entries of the whole lines of this form; nothing at all without the first line.
DateIndex zReadDateIndex(QByteArrayView bytes);

// Where the index of a program folder lives: $XDG_STATE_HOME/Lumvik/dates/ and the folder's key.
QString zDateIndexFile(const QString &strFolder);
// The index in the file; empty when it is missing, too large, not this user's or no index.
DateIndex zLoadDateIndex(const QString &strIndexFile);
// Puts the index in the file's place in one rename. Without waiting for the disk: an index
// lost in a crash costs one slower start. False when it could not be written.
bool zStoreDateIndex(const QString &strIndexFile, const std::vector<DateIndexEntry> &entries);

} // namespace collection
