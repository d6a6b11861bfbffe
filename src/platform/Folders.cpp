// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include "platform/OpenFile.h"
#include "platform/Services.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform {

namespace {

// Lists folders and looks into their files through POSIX calls. zSystemFolders() or a replacement
// from the services opens a folder, and the object returned owns the directory stream until it is
// destroyed. Names from the listing are later resolved against the same descriptor, so they stay
// tied to the opened folder even if its path is renamed. Listing moves the stream forward and does
// not rewind it, so a folder is listed once per object.
class SystemFolder : public OpenFolder {
public:
    SystemFolder(DIR *dir, int dirFd) : m_dir(dir), m_dirFd(dirFd) {}
    ~SystemFolder() override { ::closedir(m_dir); } // closes m_dirFd too
    SystemFolder(const SystemFolder &) = delete;
    SystemFolder &operator=(const SystemFolder &) = delete;

    std::vector<FolderEntry> zList(bool (*wanted)(QByteArrayView name)) override
    {
        std::vector<FolderEntry> entries;
        while (const dirent *e = ::readdir(m_dir))
            zTake(e, wanted, entries);
        return entries;
    }

    void zListInBatches(bool (*wanted)(QByteArrayView name), size_t batch,
                        const std::function<void(std::vector<FolderEntry> &&)> &take) override
    {
        std::vector<FolderEntry> entries;
        entries.reserve(batch);
        while (const dirent *e = ::readdir(m_dir)) {
            zTake(e, wanted, entries);
            if (entries.size() >= batch) {
                // Hands over the full batch and leaves an empty vector without its storage, hence
                // the new reserve. With a batch of 2, five wanted entries arrive as 2, 2 and 1.
                take(std::exchange(entries, {}));
                entries.reserve(batch);
            }
        }
        if (!entries.empty())
            take(std::move(entries));
    }

    bool zReadHead(const QByteArray &name, bool listedAsFile, qsizetype maxBytes, QByteArray &head) override
    {
        ReadFile file(m_dirFd, name);
        if (!file.isRegular()) {
            if (!listedAsFile)
                return false;
            // Listed as a file but a folder by now: the failure carries the system's own words for
            // EISDIR.
            if (file.isFolder())
                throw zSystemFailure(EISDIR);
            throw Failure(err::PathFileAccess,
                          QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "No longer a regular file")));
        }
        file.zRead(maxBytes, head);
        return true;
    }

    bool zIsFile(const QByteArray &name) override
    {
        struct stat st {};
        if (::fstatat(m_dirFd, name.constData(), &st, 0) != 0)
            throw zSystemFailure(errno);
        return S_ISREG(st.st_mode);
    }

    FileFacts zFactsOf(const QByteArray &name) override { return zFileFacts(m_dirFd, name); }

private:
    static void zTake(const dirent *e, bool (*wanted)(QByteArrayView name), std::vector<FolderEntry> &entries)
    {
        const QByteArrayView name(e->d_name);
        if (!wanted(name))
            return;
        // Only a plain file is settled by the listing; a link may lead to one, so it stays Unknown
        // until zIsFile follows it.
        if (e->d_type == DT_REG)
            entries.push_back({name.toByteArray(), EntryKind::File});
        else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
            entries.push_back({name.toByteArray(), EntryKind::Unknown});
        else
            entries.push_back({name.toByteArray(), EntryKind::NoFile});
    }

    DIR *m_dir;
    int m_dirFd;
};

class SystemFolders : public Folders {
public:
    std::unique_ptr<OpenFolder> zOpenFolder(const QString &strFolder) override
    {
        const QByteArray folder = zPathBytes(strFolder);
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0)
            throw zSystemFailure(errno);
        DIR *dir = ::fdopendir(dirFd);
        if (!dir) {
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(dirFd);
            throw zSystemFailure(error);
        }
        // From here the stream owns dirFd, and closing the stream closes both.
        return std::make_unique<SystemFolder>(dir, dirFd);
    }
};

} // namespace

Folders &zSystemFolders()
{
    static SystemFolders folders;
    return folders;
}

Folders &zFolders()
{
    // Looked up on each call, so a change in the services counts from the next call on.
    Folders *set = services().folders;
    return set ? *set : zSystemFolders();
}

Failure zSystemFailure(int error)
{
    return Failure(error == ENOENT ? err::FileNotFound : err::PathFileAccess,
                   QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace platform
