// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "collection/NoteIndex.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <memory>
#include <vector>

class QThread;

// What changed in a folder of notes since it was last asked, for Find Notes: a watch of the
// folder (files that come and go; the folder is then listed again on a thread of its own, so
// that the next keystroke finds that done) and, up to kMostFileWatches files, a watch of each
// file (written in place, replaced). Beyond that bound the folder's watch alone, and the stamps
// of all files read when it changes: a watch is one of a few thousand the user has, and setting
// a hundred thousand of them took half a minute of the processor.
namespace collection {

inline constexpr size_t kMostFileWatches = 2000;

class NoteWatch : public QObject {
    Q_OBJECT
public:
    // Watches the folder at once, so that nothing that changes while its notes are read is missed.
    NoteWatch(const QString &strFolder, QObject *parent);
    ~NoteWatch() override;

    // Watches the files the index holds, a few at a time between keystrokes (setting a great many
    // at once costs more than reading the notes did). One written in place after it was read and
    // before its watch stood is found by its stamp, among the next changes. The index outlives
    // the watch.
    void zWatchFiles(const NoteIndex *index);
    // The names of the files that came, went, or were written or replaced since the last call.
    std::vector<QByteArray> zTakeChanged();
    // After those were read again: a replaced file is another file, whose watch is set anew.
    void zWatchAgain(const std::vector<QByteArray> &names);
    // Gives every watch back (the window is hidden), and takes them again: then every file the
    // index holds is looked at by its stamp once, for what changed meanwhile.
    void zPause();
    void zResume();
    // Whether the folder's path now leads to another folder than the one watched (or to none):
    // moved away and made anew, its notes are others, to be read anew.
    bool zFolderReplaced() const;

    // A file the index holds that has no watch of its own: seen to change by its stamp.
    struct Unwatched {
        QString path;
        QByteArray name;
        note::FileStamp stamp;
    };

private:
    struct Listing;
    void zFolderChanged();
    void zListFolder();
    std::vector<QByteArray> zHeldNames() const;
    std::vector<Unwatched> zUnwatchedFiles() const;
    void zWatchLater();
    void zWatchSome();
    void zWatch(const std::vector<QByteArray> &names, bool again);

    QString m_folder;
    std::pair<quint64, quint64> m_folderId; // device and inode of the folder watched; 0, 0 for none
    const NoteIndex *m_index = nullptr;
    bool m_perFile = true; // files have watches of their own (no more than kMostFileWatches)
    bool m_paused = false;
    bool m_stampAll = false; // the next listing looks at every file's stamp
    QFileSystemWatcher m_watcher;
    // Changes to the folder (files came or went), those taken, and the listing of the folder
    // begun last, on its thread while m_lister runs.
    int m_folderChanges = 0;
    int m_takenChanges = 0;
    std::shared_ptr<Listing> m_listing;
    QThread *m_lister = nullptr;
    QSet<QByteArray> m_changed;        // names of files written or replaced
    QSet<QByteArray> m_unwatched;      // names of files the system would not watch
    std::vector<QByteArray> m_toWatch; // the files read, whose watches are being set
    size_t m_watched = 0;              // of those, how many have theirs
    int m_watchRound = 0;              // a pause ends the watches being set
};

} // namespace collection
