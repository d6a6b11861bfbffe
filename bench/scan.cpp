// SPDX-License-Identifier: GPL-3.0-or-later
// The folder scan in one process: the floor (readdir, then the first 256 bytes of every ".sav"
// file) and, beside it, the program's own date scan and the scan under the saved-notes history.
// Prints one line per measure: name, then the milliseconds of each round.
#include "collection/DateIndex.h"
#include "collection/FolderScan.h"
#include "note/DateEntry.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {
bool isNoteName(const char *name)
{
    const size_t n = std::strlen(name);
    return n > 4 && std::strcmp(name + n - 4, ".sav") == 0;
}

// Returns the number of files read, so the work cannot be optimised away.
long floorScan(const std::string &folder)
{
    long files = 0;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    char head[256];
    while (const dirent *e = readdir(dir)) {
        if (!isNoteName(e->d_name))
            continue;
        const int fd = open((folder + '/' + e->d_name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (read(fd, head, sizeof head) > 0)
            ++files;
        close(fd);
    }
    closedir(dir);
    return files;
}

struct Measure {
    const char *name;
    std::function<long()> run;
    std::string times;
};

// Each round runs every measure once, so a slow moment of the machine falls on all of them.
void measureAll(std::initializer_list<Measure> list, int rounds)
{
    std::vector<Measure> measures(list);
    for (int r = 0; r < rounds; ++r)
        for (Measure &m : measures) {
            const auto t0 = std::chrono::steady_clock::now();
            const long files = m.run();
            const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
            char buf[32];
            std::snprintf(buf, sizeof buf, files < 0 ? " failed" : " %.3f", ms.count());
            m.times += buf;
        }
    for (const Measure &m : measures)
        std::printf("%s%s\n", m.name, m.times.c_str());
}
}

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lvscan FOLDER ROUNDS\n");
        return 2;
    }
    const std::string folder = argv[1];
    const QString qFolder = QString::fromLocal8Bit(argv[1]);
    const int rounds = std::atoi(argv[2]);
    // One pass first, so every measure finds the folder in the page cache.
    floorScan(folder);
    // Start-up's scan over an index that vouches for every file.
    const QString indexFile = QDir::tempPath() + QStringLiteral("/lvscan-%1.index").arg(getpid());
    {
        std::vector<collection::DateIndexEntry> index;
        bool changed = false;
        collection::zScanIndexed(qFolder, {}, std::numeric_limits<qint64>::max(), index, changed);
        collection::zStoreDateIndex(indexFile, index);
    }
    measureAll(
        {
            {"floor", [&] { return floorScan(folder); }, {}},
            // The date scan as the toolbar runs it for today, with no file of that day.
            {"datescan",
             [&] {
                 const QString today = note::zDateText(QDate::currentDate());
                 long files = 0;
                 for (const collection::ScannedFile &file : collection::zScanNoteFolder(qFolder, 3))
                     files += collection::zMatchDate(file, today) != collection::DateMatch::Dated;
                 return files;
             },
             {}},
            {"start-scan",
             [&] {
                 collection::zScanAhead(qFolder, collection::kDateScanLines, indexFile);
                 const long files = long(collection::zScanNoteFolder(qFolder, collection::kDateScanLines).size());
                 collection::zEndScanAhead();
                 return files;
             },
             {}},
            // Only the scan the history stands on: its own lines are not built here.
            {"history-scan", [&] { return long(collection::zScanNoteFolder(qFolder, 2).size()); }, {}},
        },
        rounds);
    QFile::remove(indexFile);
    return 0;
}
