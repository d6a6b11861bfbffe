// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>

namespace platform {

// Whether what stands at a file's name may be replaced by a new file: given the path it has been
// moved aside to, or null when nothing stands there. Asked at the moment of the replacement, so
// that what another program put there during a write is seen (NewFile::zCommit).
using ReplaceCheck = std::function<bool(const QString *strDisplaced)>;

// What a file written by NewFile holds on disk once it is in place.
struct WrittenFile {
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since 1970, UTC
};

// A file written beside the one it replaces and put in its place only once it is complete on
// disk: until zCommit() nothing at the name changes, and a write that failed leaves nothing
// behind. The new file is made with O_EXCL and O_NOFOLLOW under a name of its own, and put in
// place by rename(2), which replaces a link, FIFO or socket at the name rather than writing
// through it or waiting on it. The new file is locked (flock) while it is written, so that one
// left by a kill is told from one that is being written (zRemoveLeftTemps).
class NewFile : public QIODevice {
public:
    enum class Links {
        Follow,  // a user's file: a link at the name leads to the file replaced, as an editor does
        Replace, // a file of the program's own: a link at the name is replaced by the file
    };
    enum class Sync {
        ToDisk, // on disk before it takes the name: a crash never leaves half of it there
        None,   // nothing is lost with it (the log, the temporary print file): nothing waits for the disk
    };
    NewFile(const QString &strFile, Links links, Sync sync = Sync::ToDisk);
    ~NewFile() override;

    // Fails with 75 and the reason, the path in front (the path as given, in native form); the
    // reason alone is then the errorString().
    void zCreate();
    // Writes all of bytes; fails as zCreate does.
    void zWrite(const QByteArray &bytes);
    // Puts the file in place; fails as zCreate does, the first failed write's reason first. With a
    // check, what the file replaces is asked about first: it is swapped out in the same step as
    // the new file goes in, and put back when the check refuses it (failing with 58), so that a
    // change that came during the write is never lost, nor half of either file ever seen.
    WrittenFile zCommit(const ReplaceCheck &check = {});

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    [[noreturn]] void zFail(int error);
    // Puts the closed file in place under the check; false when the check refused what stood there.
    bool zReplaceChecked(const ReplaceCheck &check);
    void zDrop();

    QString m_file;
    Links m_links;
    Sync m_sync;
    QByteArray m_target; // the name the file goes to, links followed when they are
    QByteArray m_temp;
    int m_fd = -1;
    int m_writeError = 0; // the first write that failed
};

// Removes the files NewFile was writing in the folder when its process was killed (they keep the
// name of their own kind, and no process holds them any longer); with strBase, only those beside
// the file of that name. Any other file stays. The number removed.
int zRemoveLeftTemps(const QString &strFolder, const QByteArray &strBase = {});

} // namespace platform
