// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/FollowWatch.h"

#include "common/Handlers.h"
#include "note/ConflictCopy.h"
#include "note/NoteFollow.h"
#include "platform/FileFacts.h"

#include <QCoreApplication>

#include <utility>

namespace note {

namespace {
// Long enough for the steps of one replacement to come together, short beside the second or so
// a sync engine takes to bring a change.
constexpr int kBurstMs = 50;
QPointer<FollowWatch> g_watch;
} // namespace

QString zFolderOf(const QString &strFile)
{
    const qsizetype slash = strFile.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : strFile.left(slash);
}

FollowWatch *FollowWatch::zWatch()
{
    if (!g_watch && QCoreApplication::instance())
        g_watch = new FollowWatch(QCoreApplication::instance());
    return g_watch;
}

FollowWatch::FollowWatch(QObject *parent) : QObject(parent), m_watcher(this), m_soon(this)
{
    m_soon.setSingleShot(true);
    m_soon.setInterval(kBurstMs);
    modCommon::zWire(&m_soon, &QTimer::timeout, this, "Follow_Look", [this] { zLookNow(); });
    modCommon::zWire(&m_watcher, &QFileSystemWatcher::fileChanged, this, "Follow_File",
                     [this](const QString &strPath, const auto &...) { zChanged(strPath, false); });
    modCommon::zWire(&m_watcher, &QFileSystemWatcher::directoryChanged, this, "Follow_Folder",
                     [this](const QString &strPath, const auto &...) { zChanged(strPath, true); });
}

void FollowWatch::zFollow(NoteFollow *follow, const QString &strFile)
{
    if (strFile.isEmpty()) {
        m_files.remove(follow);
        m_due.remove(follow);
    } else {
        m_files.insert(follow, strFile);
        m_due.insert(follow);
        // A note that opens with a copy beside it names it at once.
        m_foldersDue.insert(zFolderOf(strFile));
    }
    // The watches are set at the look, once for a whole folder of notes opened at a time.
    if (!m_soon.isActive())
        m_soon.start();
}

void FollowWatch::zSetNextNote(const NextNote &next)
{
    m_next.reset();
    m_next.emplace(next);
    m_nextHome = next.home;
}

const NextNote *FollowWatch::zNextNote() const { return m_next && m_nextHome ? &*m_next : nullptr; }

void FollowWatch::zChanged(const QString &strPath, bool folder)
{
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        if (folder ? zFolderOf(it.value()) == strPath : it.value() == strPath)
            m_due.insert(it.key());
    if (folder)
        m_foldersDue.insert(strPath);
    // Not started again by each change: a folder that never stops changing is still looked at.
    if (!m_soon.isActive())
        m_soon.start();
}

void FollowWatch::zLookNow()
{
    const QSet<NoteFollow *> due = std::exchange(m_due, {});
    QHash<QString, QStringList> copies;
    for (const QString &folder : std::exchange(m_foldersDue, {}))
        copies.insert(folder, zConflictCopyNames(folder));
    for (NoteFollow *follow : due) {
        // One let go meanwhile is looked at no more.
        const auto file = m_files.constFind(follow);
        if (file == m_files.cend())
            continue;
        const auto found = copies.constFind(zFolderOf(file.value()));
        follow->zLook(found == copies.cend() ? nullptr : &found.value());
    }
    zWatchFiles();
    emit looked();
}

void FollowWatch::zWatchFiles()
{
    QSet<QString> files;
    QSet<QString> folders;
    for (const QString &file : std::as_const(m_files)) {
        files.insert(file);
        folders.insert(zFolderOf(file));
    }
    for (const QString &watched : m_watcher.files())
        if (!files.contains(watched)) {
            m_watcher.removePath(watched);
            m_watchedInode.remove(watched);
        }
    for (const QString &watched : m_watcher.directories())
        if (!folders.contains(watched))
            m_watcher.removePath(watched);
    const QStringList watchedList = m_watcher.files();
    const QSet<QString> watchedFiles(watchedList.cbegin(), watchedList.cend());
    for (const QString &file : std::as_const(files)) {
        const platform::FileFacts facts = platform::zFileFacts(file);
        if (!facts.regular)
            continue;
        // A file replaced by a rename is another file: the watch stood on the one that went.
        const bool watched = watchedFiles.contains(file);
        if (watched && m_watchedInode.value(file) == facts.inode)
            continue;
        if (watched)
            m_watcher.removePath(file);
        // Past the system's number of watches a file is still seen replaced, by its folder's.
        if (m_watcher.addPath(file))
            m_watchedInode.insert(file, facts.inode);
    }
    const QStringList folderList = m_watcher.directories();
    const QSet<QString> watchedFolders(folderList.cbegin(), folderList.cend());
    for (const QString &folder : std::as_const(folders))
        if (!watchedFolders.contains(folder))
            m_watcher.addPath(folder);
}

} // namespace note
