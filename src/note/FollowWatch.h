// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/NewNote.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <optional>

namespace note {

class NoteFollow;

// The folder part of a file's path: before its last separator ("." when it has none).
QString zFolderOf(const QString &strFile);

// The one watch over the files of all open notes and their folders (one system watch for all:
// a watch for each note would run out at a hundred or so). A file's own watch sees it written in
// place; its folder's sees it replaced, removed, renamed, and conflict copies come. What comes
// in one burst (a sync engine's temporary file, written, then renamed over the note's file) is
// looked at once, a moment after the burst. A sync engine's temporary files are never watched:
// they only make the notes of their folder look at their own files again.
class FollowWatch : public QObject {
    Q_OBJECT
public:
    // The program's one watch, made when first asked for; none once the application has gone.
    static FollowWatch *zWatch();

    // Follows strFile for the note from now on, looked at soon; an empty path lets it go.
    void zFollow(NoteFollow *follow, const QString &strFile);

    // Where a copy opened from a note's bar goes: the toolbar window's next-note place, for as
    // long as that window lives.
    void zSetNextNote(const NextNote &next);
    // Null while there is none.
    const NextNote *zNextNote() const;

signals:
    // The notes whose files changed have looked at them.
    void looked();

private:
    explicit FollowWatch(QObject *parent);
    void zChanged(const QString &strPath, bool folder);
    void zLookNow();
    void zWatchFiles();

    QFileSystemWatcher m_watcher;
    QTimer m_soon;
    QHash<NoteFollow *, QString> m_files;
    QSet<NoteFollow *> m_due;
    QSet<QString> m_foldersDue; // whose conflict copies are to be listed again
    QHash<QString, quint64> m_watchedInode;
    std::optional<NextNote> m_next;
    QPointer<const QWidget> m_nextHome;
};

} // namespace note
