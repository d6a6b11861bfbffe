// SPDX-License-Identifier: GPL-3.0-or-later
// Files made and read by the system's own calls: FIFOs, sockets, links, names that are no UTF-8.
#include "SystemFiles.h"

#include "platform/OpenFile.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Makes, lists, writes and reads files through POSIX calls, so tests can put unusual things in a
// folder and look at what stands there afterwards. Paths given as QString are turned into system
// bytes by platform::zPathBytes(), while writeBytesNamed() and readBytesNamed() take the bytes as
// they are.
bool plant(const QString &kind, const QString &path, const QString &target)
{
    // Whatever file has the name goes first, because mkfifo, symlink and bind all fail on a name
    // that exists.
    const QByteArray name = platform::zPathBytes(path);
    ::unlink(name.constData());
    if (kind == "pipe")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "link")
        return ::symlink(platform::zPathBytes(target).constData(), name.constData()) == 0;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave room for a closing zero: in a sun_path of 108 bytes, 107 fit and 108 do
    // not.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd); // the socket's name stays in the folder
    return bound;
}

// lstat() looks at the link itself, so a link whose target is gone is still "link". Folders, pipes
// and sockets are "other".
QString kindAt(const QString &path)
{
    struct stat st {};
    if (::lstat(platform::zPathBytes(path).constData(), &st) != 0)
        return "none";
    return S_ISREG(st.st_mode) ? "file" : S_ISLNK(st.st_mode) ? "link" : "other";
}

QList<QByteArray> namesIn(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(platform::zPathBytes(folder).constData());
    if (!dir)
        return names;
    while (const dirent *e = ::readdir(dir))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            names << QByteArray(e->d_name);
    ::closedir(dir);
    // readdir() promises no order, so the names are sorted by their bytes to compare as a list.
    std::sort(names.begin(), names.end());
    return names;
}

bool writeBytesNamed(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // When the open failed, close() fails on -1 as well and the result is false.
    return ::close(fd) == 0 && written;
}

QByteArray readBytesNamed(const QByteArray &name)
{
    QFile f;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "not there";
    return f.readAll();
}
