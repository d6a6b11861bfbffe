// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"

#include "note/NoteFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The recovery copy of a note with changes that are not in its file: what it takes to open the
// note again as it was after a crash. Each field is its name, a space, its length in bytes and a
// line end, then that many bytes (UTF-8, the path as the system's bytes) and a line end, so no
// text needs an escape.
namespace note {

// What the note file would hold (font size finite and above 0), and where that file is.
struct RecoveryRecord : note::NoteContent {
    QString filePath; // empty for a note never saved
    note::FileStamp stamp;
    bool operator==(const RecoveryRecord &) const = default;
};

// Fails with 6 when the copy would be larger than a note file may be: its reader would refuse it.
QByteArray zWriteRecovery(const RecoveryRecord &record);

// Bytes in, record out; nothing when the bytes are no whole recovery copy of this form.
std::optional<RecoveryRecord> zReadRecovery(const QByteArray &bytes);

// The copy in a file, opened without blocking; nothing when it cannot be read, is no regular
// file, is larger than a note file may be or is no whole copy.
// strWhy gets why not, after the name ("cannot be read (...)"), in English and as shown.
std::optional<RecoveryRecord> zReadRecoveryFile(const QString &strFile, platform::Said *strWhy = nullptr);

} // namespace note

namespace note {

// Where the copies of this program folder's notes live: $XDG_STATE_HOME/Lumvik/recovery/ and a
// folder of its own for each program folder, as there is one running program for each.
QString zRecoveryFolder();

// The names of the copies in that folder.
inline const QString kRecoveryPattern = QStringLiteral("*.copy");

// Removes a copy, then the folders of ours it leaves empty, so a run that ends cleanly leaves
// nothing behind.
void zRemoveRecoveryFile(const QString &strFile);

} // namespace note
