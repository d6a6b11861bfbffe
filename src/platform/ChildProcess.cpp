// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChildProcess.h"

#include "platform/Identity.h"
#include "platform/OpenFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Runs another program with its standard input and output joined to this process by two pipes, and
// gives the calls to feed it, read it and collect its exit status. The caller owns both
// descriptors and the pid of a returned Child. A child that reads to end of file finishes only
// after its input is closed here. A separate helper lists the folders of the program's own files.
extern char **environ;

namespace platform {

std::optional<Child> zStartChild(const QByteArray &program, const QList<QByteArray> &args)
{
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (::pipe2(input, O_CLOEXEC) != 0)
        return std::nullopt;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves the copies open across exec; every other descriptor of ours is close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    // Blocked and ignored signals are inherited across exec, so the mask is emptied and the
    // handling reset.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char *> argv;
    for (const QByteArray &arg : args)
        argv.push_back(const_cast<char *>(arg.constData()));
    // The null marks the end of the arguments; the other pointers borrow the bytes of args.
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(input[0]);
    ::close(output[1]);
    // The child's ends are closed by now, on success too: an output write end kept here would
    // leave zReadToEnd waiting for ever.
    if (error != 0) {
        ::close(input[1]);
        ::close(output[0]);
        // posix_spawn returns its error, and close may change errno, so it is set last.
        errno = error;
        return std::nullopt;
    }
    return Child{pid, input[1], output[0]};
}

QByteArray zReadToEnd(int fd)
{
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            return bytes;
    }
}

bool zWriteAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        // A write may take only part: after 4 of 10 bytes, the next starts at offset 4 with 6
        // left.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            return false;
    }
    return true;
}

void zCloseFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int zWaitChild(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by a signal gives -1, as a failed wait does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QStringList zOwnFileFolders()
{
    // The link the system keeps to the program file: the application object's own answer, before
    // there is one.
    const QString own = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
    QStringList folders{own,
                        QDir::cleanPath(own + QLatin1Char('/') + QString::fromUtf8(identity::kPrintModuleDirFromBin)),
                        QString::fromUtf8(identity::kInstalledPrintModuleDir)};
    folders.removeDuplicates();
    return folders;
}

} // namespace platform
