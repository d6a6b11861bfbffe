// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"
#include "platform/FileFacts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// What a folder's listing says an entry is.
enum class EntryKind {
    File,    // a regular file
    Unknown, // a link, or a file system that does not say: asked of the file itself
    NoFile,  // a folder, FIFO, socket or device
};

struct FolderEntry {
    QByteArray name; // as the file system holds it
    EntryKind kind;
};

// A folder opened for a scan: its listing and the first bytes of its files, by name. Reading
// may go on on several threads at once.
class OpenFolder {
public:
    virtual ~OpenFolder() = default;
    // The entries whose name wanted takes, in the order the file system lists them.
    virtual std::vector<FolderEntry> zList(bool (*wanted)(QByteArrayView name)) = 0;
    // The same entries, handed to take a few at a time as the system lists them, so that work on
    // the first can begin while the rest are listed.
    virtual void zListInBatches(bool (*wanted)(QByteArrayView name), size_t batch,
                                const std::function<void(std::vector<FolderEntry> &&)> &take)
    {
        (void)batch;
        take(zList(wanted));
    }
    // Up to maxBytes of the beginning of a file, into head (a buffer used again for the next file).
    // The file is opened without blocking and its type asked of what was opened, so a FIFO that
    // took a file's place cannot stop the scan. False when it is no regular file; one listed as a
    // regular file that is none by now fails, so the scan can say what became of it. Fails with
    // the system's reason (zSystemFailure).
    virtual bool zReadHead(const QByteArray &name, bool listedAsFile, qsizetype maxBytes, QByteArray &head) = 0;
    // Whether the entry, links followed, is a regular file; fails when the system cannot say.
    virtual bool zIsFile(const QByteArray &name) = 0;
    // What tells the entry's present version (links followed), without opening it; not regular
    // when the system cannot say.
    virtual FileFacts zFactsOf(const QByteArray &name) = 0;
};

// The folders of the file system. The program uses the system's own; a test puts in one that
// fails where it says (root lists and reads every folder).
class Folders {
public:
    virtual ~Folders() = default;
    // Fails with the system's reason when the folder cannot be opened for listing.
    virtual std::unique_ptr<OpenFolder> zOpenFolder(const QString &strFolder) = 0;
};

// The file system's own folders, through its POSIX calls.
Folders &zSystemFolders();

// The folders the services give: the system's own unless a test put others in.
Folders &zFolders();

// A system error as a failure: 53 for a file that is not there, 75 for any other, with the
// system's words for it.
Failure zSystemFailure(int error);

} // namespace platform
