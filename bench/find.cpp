// SPDX-License-Identifier: GPL-3.0-or-later
// Find Notes in one process, on the offscreen platform, over a folder of generated notes: the
// first list for one word (the window made, its notes read, the list shown) beside
// `grep -rilF WORD` over the same folder, each later keystroke, and the index's memory beside the
// notes' size on disk. Prints one line per measure: name, then the figure of each round.
#include "collection/NoteIndex.h"
#include "collection/NoteWatch.h"
#include "collection/frmFind.h"
#include "note/NewNote.h"
#include "platform/Services.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QListView>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// How long after the last one a person's next keystroke comes, at a brisk 120 words a minute.
constexpr double kNextKeyMs = 100;

// The word searched for: in about one note in twenty, in the text, never in a title.
const char *const kWord = "garage";

// Notes of a few hundred bytes to a few kilobytes, of words drawn from a vocabulary of made-up
// words and some with accents, as notes written by a person in several languages might be.
void makeNotes(const fs::path &dir, int notes)
{
    std::mt19937 random(20);
    const char *syllables[] = {"ka", "lo", "mi", "ne",  "tu",  "ra",  "so", "vi",
                               "de", "pa", "gu", "ber", "tin", "mor", "sel"};
    const char *accented[] = {"cr\xC3\xA8me",
                              "caf\xC3\xA9",
                              "na\xC3\xAFve",
                              "\xC3\xBC"
                              "ber",
                              "se\xC3\xB1or",
                              "fa\xC3\xA7"
                              "ade"};
    std::vector<std::string> vocabulary;
    for (int i = 0; i < 20000; ++i) {
        std::string w;
        const int n = 1 + int(random() % 4);
        for (int k = 0; k < n; ++k)
            w += syllables[random() % std::size(syllables)];
        vocabulary.push_back(w);
    }
    const auto word = [&]() -> std::string {
        const unsigned r = random() % 100;
        if (r < 2)
            return accented[random() % std::size(accented)];
        // A few words are common, as "the" and "and" are.
        return vocabulary[r < 40 ? random() % 50 : random() % vocabulary.size()];
    };
    fs::create_directories(dir);
    for (int i = 1; i <= notes; ++i) {
        std::ofstream f(dir / ("note" + std::to_string(i) + ".sav"), std::ios::binary);
        std::string title = word();
        for (int k = 1, n = 1 + int(random() % 4); k < n; ++k)
            title += ' ' + word();
        f << "[LUMVIK NOTE]\r\n[HEADER] " << title << "\r\n[DATESPECIFIC] \r\n"
          << "[FONTDATA] \"MS Sans Serif\" \"8\" \"False\" \"False\"\r\n";
        const int lines = 3 + int(random() % 30);
        for (int l = 0; l < lines; ++l) {
            std::string line = word();
            for (int k = 1, n = 2 + int(random() % 10); k < n; ++k)
                line += ' ' + word();
            if (random() % 400 == 0)
                line += std::string(" ") + kWord;
            f << line << "\r\n";
        }
    }
}

// The bytes of the folder's files, and what the file system gives them in blocks.
std::pair<long long, long long> folderSize(const fs::path &dir)
{
    long long bytes = 0;
    long long blocks = 0;
    for (const fs::directory_entry &e : fs::directory_iterator(dir)) {
        struct stat st {};
        if (::stat(e.path().c_str(), &st) == 0) {
            bytes += st.st_size;
            blocks += st.st_blocks * 512;
        }
    }
    return {bytes, blocks};
}

double grepMs(const fs::path &dir)
{
    const std::string folder = dir.string();
    const char *argv[] = {"grep", "-rilF", kWord, folder.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double t0 = nowMs();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "grep", &actions, nullptr, const_cast<char **>(argv), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = nowMs() - t0;
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

long long allocated() { return static_cast<long long>(mallinfo2().uordblks); }

struct Rows {
    std::vector<std::pair<std::string, std::vector<double>>> rows;
    std::vector<double> &operator[](const std::string &name)
    {
        for (auto &r : rows)
            if (r.first == name)
                return r.second;
        rows.emplace_back(name, std::vector<double>{});
        return rows.back().second;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

frmFind *loadedFind()
{
    const std::vector<QWidget *> loaded = platform::services().windows.named(frmFind::kName);
    return loaded.empty() ? nullptr : static_cast<frmFind *>(loaded.front());
}

// Runs the event loop until done() holds.
void until(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A keystroke: the field set, the list searched and painted.
double keystroke(frmFind &find, const QString &text)
{
    const double t0 = nowMs();
    find.TFind->setText(text);
    find.LBoxFind->repaint();
    return nowMs() - t0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lvfind FOLDER NOTES ROUNDS\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path dir = argv[1];
    const int notes = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    makeNotes(dir, notes);
    const QString folder = QString::fromStdString(dir.string());
    // How many files have watches of their own once they are all set.
    const qsizetype watchedFiles = size_t(notes) <= collection::kMostFileWatches ? notes : 0;
    platform::zInstallQtServices({folder, {}});
    qint32 top = 0, left = 0;
    const note::NextNote next{top, left, nullptr};
    // Once first, so that every measure finds the folder in the page cache.
    grepMs(dir);

    Rows r;
    const std::string over = " over " + std::to_string(notes) + " notes";
    for (int round = 0; round < rounds; ++round) {
        r["grep"].push_back(grepMs(dir));

        // Find Notes asked for with the word already typed: to the list shown.
        const double t0 = nowMs();
        collection::zShowFind(nullptr, next);
        frmFind *find = loadedFind();
        find->TFind->setText(QString::fromLatin1(kWord));
        until([find] { return find->LBoxFind->model()->rowCount() > 0; });
        find->LBoxFind->repaint();
        const double listed = nowMs();
        r["first-list"].push_back(listed - t0);
        // The files' watches and the look at their stamps, set a few at a time once the list is
        // out: the longest of those pauses, and how long until all are set. Beyond the bound the
        // folder alone is watched, and there are none.
        auto *watcher = find->findChild<QFileSystemWatcher *>();
        double longest = 0;
        while (watcher->files().size() < watchedFiles) {
            const double t = nowMs();
            QCoreApplication::processEvents();
            longest = std::max(longest, nowMs() - t);
        }
        r["watches"].push_back(nowMs() - listed);
        r["watch-pause"].push_back(longest);

        // A word typed letter by letter, after the field is emptied.
        keystroke(*find, QString());
        std::vector<double> typed;
        const QString word = QStringLiteral("sel");
        for (qsizetype k = 1; k <= word.size(); ++k)
            typed.push_back(keystroke(*find, word.left(k)));
        r["keystroke-typing"].push_back(median(typed));
        r["keystroke-typing-slowest"].push_back(*std::max_element(typed.begin(), typed.end()));
        // A letter taken back: every note is looked at again.
        r["keystroke-back"].push_back(keystroke(*find, word.left(2)));
        // A second word: among the notes the first found.
        r["keystroke-second-word"].push_back(keystroke(*find, word.left(2) + QStringLiteral(" k")));
        // A word in no note.
        r["keystroke-nowhere"].push_back(keystroke(*find, QStringLiteral("qqqq")));

        // A note written in place, then one replaced as a save does: seen at the next keystroke,
        // once the watch has told.
        bool told = false;
        QObject::connect(watcher, &QFileSystemWatcher::fileChanged, watcher, [&told] { told = true; });
        QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, [&told] { told = true; });
        {
            std::ofstream f(dir / "note1.sav", std::ios::binary | std::ios::app);
            f << "sel again\r\n";
        }
        // Beyond the bound a write in place is seen when the folder next changes: a file comes.
        if (watchedFiles == 0)
            std::ofstream(dir / "came.txt") << "x";
        until([&told] { return told; });
        r["keystroke-after-write"].push_back(keystroke(*find, QStringLiteral("se")));
        fs::remove(dir / "came.txt");
        // A save replaces the file: the folder is listed again, on a thread of its own, as soon as
        // the watch tells. A keystroke at once waits for that listing; one a person types next,
        // a moment later, finds it done.
        const auto save = [&](const char *note) {
            told = false;
            fs::copy_file(dir / note, dir / "saved.tmp", fs::copy_options::overwrite_existing);
            fs::rename(dir / "saved.tmp", dir / note);
            until([&told] { return told; });
        };
        save("note2.sav");
        r["keystroke-at-save"].push_back(keystroke(*find, QStringLiteral("sel")));
        save("note3.sav");
        const double typedAt = nowMs() + kNextKeyMs;
        while (nowMs() < typedAt)
            QCoreApplication::processEvents(QEventLoop::AllEvents, int(typedAt - nowMs()) + 1);
        r["keystroke-after-save"].push_back(keystroke(*find, QStringLiteral("se")));

        delete find;
        QCoreApplication::processEvents();

        // The index alone, as the window builds it.
        const long long before = allocated();
        {
            collection::NoteIndex index(folder);
            const std::atomic<bool> stop = false;
            index.zReadAll(stop);
            r["index-memory"].push_back(double(allocated() - before) / 1024);
        }
        // The whole window, its watches, list and reading thread included.
        const long long beforeWindow = allocated();
        collection::zShowFind(nullptr, next);
        find = loadedFind();
        watcher = find->findChild<QFileSystemWatcher *>();
        until([find, watcher, watchedFiles] { return find->zNotesRead() && watcher->files().size() >= watchedFiles; });
        r["window-memory"].push_back(double(allocated() - beforeWindow) / 1024);
        delete find;
        QCoreApplication::processEvents();
    }
    const auto [bytes, blocks] = folderSize(dir);
    r["disk-bytes"].assign(size_t(rounds), double(bytes) / 1024);
    r["disk-blocks"].assign(size_t(rounds), double(blocks) / 1024);
    for (const auto &[name, values] : r.rows) {
        std::printf("%s", name.c_str());
        for (const double v : values)
            std::printf(" %.3f", v);
        std::printf("\n");
    }
    return 0;
}
