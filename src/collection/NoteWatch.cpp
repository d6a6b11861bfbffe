// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/NoteWatch.h"

#include "collection/FolderScan.h"
#include "common/Handlers.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

namespace collection {

namespace {

// How many files' watches are set in one go.
constexpr size_t kWatchesAtOnce = 128;

// The files of the folder that are not among those held, and those held that it lists no more;
// of the held files without a watch of their own, those whose stamps differ. None when the folder
// cannot be listed: that changes nothing the index holds.
std::vector<QByteArray> zFolderChanges(const QString &strFolder, const std::vector<QByteArray> &held,
                                       const std::vector<NoteWatch::Unwatched> &unwatched)
{
    std::vector<QByteArray> changed;
    QSet<QByteArray> listed;
    try {
        const std::vector<QByteArray> now = zNoteFileNames(strFolder);
        listed = QSet<QByteArray>(now.cbegin(), now.cend());
    } catch (const platform::Failure &) {
        return changed;
    }
    for (const QByteArray &name : held)
        if (!listed.remove(name))
            changed.push_back(name);
    changed.insert(changed.end(), listed.cbegin(), listed.cend());
    for (const NoteWatch::Unwatched &file : unwatched)
        if (file.stamp != zStampOf(file.path))
            changed.push_back(file.name);
    return changed;
}

std::pair<quint64, quint64> zFolderId(const QString &strFolder)
{
    struct stat st {};
    if (::stat(platform::zPathBytes(strFolder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

// What a listing of the folder found against what the index held when it began, for the changes
// up to the one it counts.
struct NoteWatch::Listing {
    std::vector<QByteArray> names; // of the files that came, went or changed
    int changes = 0;
};

NoteWatch::NoteWatch(const QString &strFolder, QObject *parent) : QObject(parent), m_folder(strFolder), m_watcher(this)
{
    modCommon::zWire(&m_watcher, &QFileSystemWatcher::directoryChanged, this, "Folder_Change",
                     [this] { zFolderChanged(); });
    modCommon::zWire(&m_watcher, &QFileSystemWatcher::fileChanged, this, "File_Change",
                     [this](const QString &strPath, const auto &...) {
                         m_changed.insert(platform::zPathBytes(QFileInfo(strPath).fileName()));
                     });
    m_folderId = zFolderId(m_folder);
    m_watcher.addPath(m_folder);
}

NoteWatch::~NoteWatch()
{
    if (m_lister) {
        m_lister->wait();
        delete m_lister;
    }
}

void NoteWatch::zWatchFiles(const NoteIndex *index)
{
    m_index = index;
    m_perFile = index->files().size() <= kMostFileWatches;
    if (!m_perFile) {
        // Nothing changed between the read and now is missed: the stamps are looked at once.
        m_stampAll = true;
        zFolderChanged();
        return;
    }
    m_toWatch.clear();
    m_watched = 0;
    m_toWatch.reserve(index->files().size());
    for (const IndexedFile &f : index->files())
        m_toWatch.push_back(f.name);
    if (!m_paused)
        zWatchLater();
}

void NoteWatch::zWatchLater()
{
    QTimer::singleShot(0, this, [this, round = m_watchRound] {
        if (round == m_watchRound)
            modCommon::zRunHandler("Watch_Files", [this] { zWatchSome(); });
    });
}

void NoteWatch::zWatchSome()
{
    const size_t from = m_watched;
    const size_t to = qMin(m_toWatch.size(), from + kWatchesAtOnce);
    std::vector<QByteArray> names;
    for (size_t k = from; k < to; ++k) {
        const QByteArray &name = m_toWatch[k];
        if (const IndexedFile *f = m_index->zFile(name)) {
            names.push_back(name);
            if (f->stamp != zStampOf(m_index->zPath(*f)))
                m_changed.insert(name);
        }
    }
    zWatch(names, false);
    m_watched = to;
    if (m_watched < m_toWatch.size()) {
        zWatchLater();
    } else {
        m_toWatch.clear();
        m_toWatch.shrink_to_fit();
    }
}

void NoteWatch::zWatchAgain(const std::vector<QByteArray> &names)
{
    if (m_perFile && !m_paused)
        zWatch(names, true);
}

void NoteWatch::zPause()
{
    if (m_paused)
        return;
    m_paused = true;
    ++m_watchRound;
    m_toWatch.clear();
    m_watched = 0;
    m_unwatched.clear();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void NoteWatch::zResume()
{
    if (!m_paused)
        return;
    m_paused = false;
    m_watcher.addPath(m_folder);
    if (!m_index)
        return; // the reading under way watches the files when it ends
    // What changed while nothing watched: the folder listed and every stamp looked at, as a
    // change to the folder, on the listing's thread.
    m_stampAll = true;
    zFolderChanged();
    if (m_perFile)
        zWatchFiles(m_index);
}

bool NoteWatch::zFolderReplaced() const { return zFolderId(m_folder) != m_folderId; }

void NoteWatch::zWatch(const std::vector<QByteArray> &names, bool again)
{
    // A file's own watch sees it written in place, and replaced (its link count changes); the
    // folder's sees files come and go. A watch that stood on a file now replaced is let go, so
    // the name is watched on the new file.
    QStringList paths;
    paths.reserve(qsizetype(names.size()));
    for (const QByteArray &name : names) {
        m_unwatched.remove(name);
        if (const IndexedFile *f = m_index->zFile(name))
            paths << m_index->zPath(*f);
    }
    if (paths.isEmpty())
        return;
    if (again)
        m_watcher.removePaths(paths);
    // The system watches only so many files; those beyond are looked at by their stamps.
    for (const QString &path : m_watcher.addPaths(paths))
        m_unwatched.insert(platform::zPathBytes(QFileInfo(path).fileName()));
}

void NoteWatch::zFolderChanged()
{
    ++m_folderChanges;
    // A listing under way begins again when it ends; one while the notes are read waits for them.
    if (!m_lister && m_index)
        zListFolder();
}

void NoteWatch::zListFolder()
{
    // Listing a large folder takes as long as a keystroke may: it is done, and set against what
    // the index holds now, on a thread of its own. What the index takes in meanwhile is at most
    // read once more.
    auto listing = std::make_shared<Listing>();
    listing->changes = m_folderChanges;
    m_listing = listing;
    m_lister = QThread::create([listing, folder = m_folder, held = zHeldNames(), unwatched = zUnwatchedFiles()] {
        listing->names = zFolderChanges(folder, held, unwatched);
    });
    connect(m_lister, &QThread::finished, this, [this, listing] {
        m_lister->deleteLater();
        m_lister = nullptr;
        if (listing->changes != m_folderChanges)
            zListFolder();
    });
    m_lister->start();
}

std::vector<QByteArray> NoteWatch::zHeldNames() const
{
    std::vector<QByteArray> names;
    if (!m_index)
        return names;
    names.reserve(m_index->files().size());
    for (const IndexedFile &f : m_index->files())
        names.push_back(f.name);
    return names;
}

std::vector<NoteWatch::Unwatched> NoteWatch::zUnwatchedFiles() const
{
    std::vector<Unwatched> files;
    if (!m_index)
        return files;
    if (!m_perFile || m_stampAll) {
        files.reserve(m_index->files().size());
        for (const IndexedFile &f : m_index->files())
            files.push_back({m_index->zPath(f), f.name, f.stamp});
        return files;
    }
    for (const QByteArray &name : m_unwatched)
        if (const IndexedFile *f = m_index->zFile(name))
            files.push_back({m_index->zPath(*f), f->name, f->stamp});
    return files;
}

std::vector<QByteArray> NoteWatch::zTakeChanged()
{
    std::vector<QByteArray> names(m_changed.cbegin(), m_changed.cend());
    m_changed.clear();
    if (m_index && m_takenChanges != m_folderChanges) {
        if (m_lister)
            m_lister->wait();
        const std::shared_ptr<Listing> listing = std::exchange(m_listing, nullptr);
        // None to hand for the last change when it came while the folder was being listed.
        const std::vector<QByteArray> folder = listing && listing->changes == m_folderChanges
                                                   ? listing->names
                                                   : zFolderChanges(m_folder, zHeldNames(), zUnwatchedFiles());
        names.insert(names.end(), folder.cbegin(), folder.cend());
        m_takenChanges = m_folderChanges;
        m_stampAll = false;
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace collection
