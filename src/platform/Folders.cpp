#include "platform/Folders.h"

#include "platform/Services.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class SystemFolder : public OpenFolder {
public:
    SystemFolder(DIR *dir, int dirFd) : m_dir(dir), m_dirFd(dirFd) {}
    ~SystemFolder() override { ::closedir(m_dir); } // closes m_dirFd too
    SystemFolder(const SystemFolder &) = delete;
    SystemFolder &operator=(const SystemFolder &) = delete;

    std::vector<FolderEntry> zList(bool (*wanted)(QByteArrayView name)) override
    {
        std::vector<FolderEntry> entries;
        while (const dirent *e = ::readdir(m_dir)) {
            const QByteArrayView name(e->d_name);
            if (!wanted(name))
                continue;
            if (e->d_type == DT_REG)
                entries.push_back({name.toByteArray(), EntryKind::File});
            else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
                entries.push_back({name.toByteArray(), EntryKind::Unknown});
            else
                entries.push_back({name.toByteArray(), EntryKind::NoFile});
        }
        return entries;
    }

    bool zReadHead(const QByteArray &name, bool listedAsFile, qsizetype maxBytes, QByteArray &head) override
    {
        const int fd = ::openat(m_dirFd, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            throw zSystemFailure(errno);
        struct stat st {};
        const bool known = ::fstat(fd, &st) == 0;
        const int error = errno;
        if (!known || !S_ISREG(st.st_mode)) {
            ::close(fd);
            if (!listedAsFile)
                return false;
            if (!known)
                throw zSystemFailure(error);
            if (S_ISDIR(st.st_mode))
                throw zSystemFailure(EISDIR);
            throw Failure(err::PathFileAccess, QStringLiteral("No longer a regular file"));
        }
        // The size known, one read is enough for a small file; asking again for the end costs a
        // call for every file of the folder.
        const qsizetype wanted = qMin<qsizetype>(maxBytes, qMax<qsizetype>(st.st_size, 0));
        head.resize(wanted);
        qsizetype got = 0;
        while (got < wanted) {
            const ssize_t n = ::read(fd, head.data() + got, size_t(wanted - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const int failed = errno;
                ::close(fd);
                throw zSystemFailure(failed);
            }
            if (n == 0)
                break;
            got += n;
        }
        ::close(fd);
        head.truncate(got);
        return true;
    }

    bool zIsFile(const QByteArray &name) override
    {
        struct stat st {};
        if (::fstatat(m_dirFd, name.constData(), &st, 0) != 0)
            throw zSystemFailure(errno);
        return S_ISREG(st.st_mode);
    }

private:
    DIR *m_dir;
    int m_dirFd;
};

class SystemFolders : public Folders {
public:
    std::unique_ptr<OpenFolder> zOpenFolder(const QString &strFolder) override
    {
        const QByteArray folder = QFile::encodeName(strFolder);
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0)
            throw zSystemFailure(errno);
        DIR *dir = ::fdopendir(dirFd);
        if (!dir) {
            const int error = errno;
            ::close(dirFd);
            throw zSystemFailure(error);
        }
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
    Folders *set = services().folders;
    return set ? *set : zSystemFolders();
}

Failure zSystemFailure(int error)
{
    return Failure(error == ENOENT ? err::FileNotFound : err::PathFileAccess, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace platform
