// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// A program started with pipes to its standard input and output, for work that must not share
// this process's memory: while another thread of the process runs, every change the window
// thread makes to its memory map waits on the other cores.
namespace platform {

struct Child {
    pid_t pid = -1;
    int input = -1;  // its standard input, close-on-exec here
    int output = -1; // its standard output, close-on-exec here
};

// Starts program with args (the program's name first among them), its signals at their
// defaults; nothing when it cannot be started.
std::optional<Child> zStartChild(const QByteArray &program, const QList<QByteArray> &args);

// All that comes through fd until the other end closes it (or a read fails).
QByteArray zReadToEnd(int fd);
// Writes all of bytes; false when it stopped short.
bool zWriteAll(int fd, const QByteArray &bytes);
// Closes fd, when it is one; -1 after.
void zCloseFd(int &fd);

// Waits for the child's end and gives its exit status, -1 when it did not exit.
int zWaitChild(pid_t pid);

// Where the program's own files that it loads or runs (its print module, its date scan program)
// are looked for, in this order: beside the program file (the build folder), the folder of an
// install beside the program file's (an install under any prefix, the package), and the folder
// the build installs them into (a program file copied elsewhere). Never the current folder nor
// one the environment names: whoever set those would have their code run. Known before the
// application object is made.
QStringList zOwnFileFolders();

} // namespace platform
