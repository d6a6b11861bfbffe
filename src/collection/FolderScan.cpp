// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/FolderScan.h"

#include "common/Boxes.h"
#include "common/Log.h"
#include "common/WordList.h"
#include "note/NoteFile.h"
#include "platform/ChildProcess.h"
#include "platform/Failure.h"
#include "platform/Folders.h"
#include "platform/OpenFile.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <csignal>
#include <sched.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace collection {

namespace {

bool zIsDigit(char c) { return c >= '0' && c <= '9'; }
char zFold(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// -1, 0 or 1 as a is before, the same as or after b in file-name order.
int zCompareNames(QByteArrayView a, QByteArrayView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (zIsDigit(a[i]) && zIsDigit(b[j])) {
            // Leading zeros say nothing of the value; the longer run of what is left is larger.
            while (i < a.size() && a[i] == '0')
                ++i;
            while (j < b.size() && b[j] == '0')
                ++j;
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && zIsDigit(a[ei]))
                ++ei;
            while (ej < b.size() && zIsDigit(b[ej]))
                ++ej;
            if (ei - i != ej - j)
                return ei - i < ej - j ? -1 : 1;
            for (; i < ei; ++i, ++j)
                if (a[i] != b[j])
                    return a[i] < b[j] ? -1 : 1;
            continue;
        }
        const auto ca = static_cast<unsigned char>(zFold(a[i]));
        const auto cb = static_cast<unsigned char>(zFold(b[j]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// Where the line after the one that starts at from begins (the end of the bytes when none does).
qsizetype zNextLine(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype k = from; k < bytes.size(); ++k) {
        if (bytes[k] == '\n')
            return k + 1;
        if (bytes[k] == '\r')
            return k + 1 < bytes.size() && bytes[k + 1] == '\n' ? k + 2 : k + 1;
    }
    return bytes.size();
}

// How many of the first wcLines lines of bytes end inside them; end is where the last of those ends.
int zEndedLines(QByteArrayView bytes, int wcLines, qsizetype &end)
{
    end = 0;
    int ended = 0;
    while (ended < wcLines && end < bytes.size()) {
        const qsizetype next = zNextLine(bytes, end);
        const char last = bytes[next - 1];
        if (last != '\n' && last != '\r')
            break; // the line runs on past these bytes
        end = next;
        ++ended;
    }
    return ended;
}

} // namespace

bool zFileNameLess(QByteArrayView a, QByteArrayView b)
{
    const int c = zCompareNames(a, b);
    return c != 0 ? c < 0 : a < b;
}

QByteArray zFileNameKey(QByteArrayView name)
{
    // A run of digits becomes a digit (so it orders against any other byte as its first digit
    // does), its length without leading zeros in four bytes and those digits; any other byte
    // is folded.
    QByteArray key;
    key.reserve(name.size() + 16);
    for (qsizetype i = 0; i < name.size();) {
        if (!zIsDigit(name[i])) {
            key += zFold(name[i++]);
            continue;
        }
        while (i < name.size() && name[i] == '0')
            ++i;
        qsizetype end = i;
        while (end < name.size() && zIsDigit(name[end]))
            ++end;
        const auto length = quint32(end - i);
        key += '0';
        for (int shift = 24; shift >= 0; shift -= 8)
            key += char((length >> shift) & 0xff);
        key += name.sliced(i, end - i);
        i = end;
    }
    return key;
}

bool zIsNoteFileName(QByteArrayView name)
{
    static constexpr char kSuffix[] = ".sav";
    constexpr qsizetype n = sizeof kSuffix - 1;
    if (name.size() <= n)
        return false;
    for (qsizetype k = 0; k < n; ++k)
        if (zFold(name[name.size() - n + k]) != kSuffix[k])
            return false;
    return true;
}

QStringList zFirstLines(QByteArrayView head, int wcLines)
{
    // The bytes of the lines asked for are decoded together, as the reader decodes a file.
    qsizetype end = 0;
    for (int k = 0; k < wcLines && end < head.size(); ++k)
        end = zNextLine(head, end);
    return note::zSplitLines(note::zDecodeNoteBytes(head.first(end).toByteArray()));
}

namespace {

// Reading the heads is most of a scan's cost and each file stands alone: a large folder is read
// by a few threads at once, each into its own slots of the result, so the order stays the listing's.
constexpr size_t kFilesPerThread = 1024;
// The date scan over an index works on its listing in batches of this many as they are listed.
constexpr size_t kFilesPerBatch = 512;
constexpr unsigned kMostThreads = 6;

// The cores this process may run on, up to a few; a scan leaves one of them to the thread that
// makes the windows meanwhile.
unsigned zMostScanThreads()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::min(unsigned(qMax(1, cores - 1)), kMostThreads);
}

unsigned zScanThreads(size_t files)
{
    return unsigned(std::min<size_t>(files / kFilesPerThread + 1, zMostScanThreads()));
}

// The entries of a folder that may be note files, in the order the file system lists them.
std::vector<platform::FolderEntry> zListMaybeNotes(platform::OpenFolder &dir)
{
    std::vector<platform::FolderEntry> entries = dir.zList(zIsNoteFileName);
    // Folders, FIFOs, sockets and devices are no note files.
    std::erase_if(entries, [](const platform::FolderEntry &e) { return e.kind == platform::EntryKind::NoFile; });
    return entries;
}

// Orders items by their names' file-name order; name gives an item's bytes.
template <typename Item, typename Name> void zSortByFileName(std::vector<Item> &items, Name name)
{
    // Each name's key made once: folding at every comparison was most of a large folder's sort.
    std::vector<std::pair<QByteArray, size_t>> keys;
    keys.reserve(items.size());
    for (size_t k = 0; k < items.size(); ++k)
        keys.emplace_back(zFileNameKey(name(items[k])), k);
    std::sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : name(items[a.second]) < name(items[b.second]);
    });
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const auto &key : keys)
        sorted.push_back(std::move(items[key.second]));
    items = std::move(sorted);
}

QString zPrefixOf(const QString &strFolder)
{
    return strFolder.endsWith(QLatin1Char('/')) ? strFolder : strFolder + QLatin1Char('/');
}

// The listing of a scan: the folder opened, its note file entries in file-name order.
struct Listing {
    std::unique_ptr<platform::OpenFolder> dir;
    std::vector<platform::FolderEntry> entries;
    QString prefix; // the folder and a separator
};

Listing zListNoteFiles(const QString &strFolder, platform::Folders &folders)
{
    Listing listing;
    listing.dir = folders.zOpenFolder(strFolder);
    listing.entries = zListMaybeNotes(*listing.dir);
    zSortByFileName(listing.entries, [](const platform::FolderEntry &e) -> const QByteArray & { return e.name; });
    listing.prefix = zPrefixOf(strFolder);
    return listing;
}

// Runs read over [0, count) in shares, on `threads` threads at once; this thread takes the first.
void zInShares(size_t count, unsigned threads, const std::function<void(size_t from, size_t to)> &read)
{
    const size_t share = (count + threads - 1) / threads;
    // A helper's future waits for it even when this thread's own share throws.
    std::vector<std::future<void>> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, read, qMin(count, t * share), qMin(count, (t + 1) * share)));
    read(0, qMin(count, share));
    for (std::future<void> &helper : helpers)
        helper.get();
}

// A scan's read of one listed entry into file (its path set): false when it is no regular file.
// A failure to read goes into file.
bool zReadScanned(const Listing &listing, const platform::FolderEntry &e, int wcLines, const platform::ReadFault &fault,
                  QByteArray &head, ScannedFile &file)
{
    const bool listedAsFile = e.kind == platform::EntryKind::File;
    try {
        if (wcLines > 0) {
            if (const int error = platform::zReadFault(fault, file.path))
                throw platform::zSystemFailure(error);
            if (!listing.dir->zReadHead(e.name, listedAsFile, kHeadBytes, head))
                return false;
            qsizetype end = 0;
            if (head.size() == kHeadBytes && zEndedLines(head, wcLines, end) < wcLines) {
                // One byte past the cap tells a file that goes on from one that ends there.
                if (!listing.dir->zReadHead(e.name, listedAsFile, kHeadCap + 1, head))
                    return false;
                if (head.size() > kHeadCap &&
                    zEndedLines(QByteArrayView(head).first(kHeadCap), wcLines, end) < wcLines) {
                    file.cutOff = true;
                    head.truncate(end);
                }
            }
            file.lines = zFirstLines(head, wcLines);
        } else if (!listedAsFile && !listing.dir->zIsFile(e.name)) {
            return false;
        }
    } catch (const platform::Failure &f) {
        file.failure = f.number();
        file.reason = f.description();
    }
    return true;
}

std::vector<ScannedFile> zScan(const QString &strFolder, int wcLines, const platform::ReadFault &fault,
                               platform::Folders &folders)
{
    const Listing listing = zListNoteFiles(strFolder, folders);
    const std::vector<platform::FolderEntry> &entries = listing.entries;
    // Empty where the entry turned out to be no regular file.
    std::vector<std::optional<ScannedFile>> places(entries.size());
    const auto readRange = [&](size_t from, size_t to) {
        QByteArray head;
        for (size_t k = from; k < to; ++k) {
            ScannedFile file;
            file.path = listing.prefix + platform::zPathText(entries[k].name);
            if (zReadScanned(listing, entries[k], wcLines, fault, head, file))
                places[k] = std::move(file);
        }
    };
    // Listing alone (0 lines) opens no file: nothing to share out.
    zInShares(entries.size(), wcLines > 0 ? zScanThreads(entries.size()) : 1, readRange);

    std::vector<ScannedFile> files;
    files.reserve(places.size());
    for (std::optional<ScannedFile> &place : places)
        if (place)
            files.push_back(std::move(*place));
    return files;
}

// A date index in a scan: what it vouches for is not read, and what was read goes into the
// index of the next one.
struct IndexUse {
    std::shared_future<DateIndex> known; // read while the folder is listed and its files stated
    qint64 settledNs;
    // The entries the next index takes over, in the listing's order; null for a file not vouched for.
    std::vector<const DateIndexEntry *> vouched;
    // What was read of the files it did not vouch for, where that may be recorded.
    std::mutex readLock;
    std::vector<DateIndexEntry> read;
    const DateIndex &zKnown() const { return known.get(); }
};

// What the scan read of a file goes into the next index where it does not depend on the day.
// The version recorded is the one stated before the read: a change during the read moves the
// file's change time, so the next scan reads it again.
void zRecordRead(IndexUse &use, DateIndexEntry pending, const ScannedFile &file)
{
    if (file.failure)
        return;
    const DateFinding found = zFindDate(file);
    if (found.match == DateMatch::Dated)
        pending.date = found.date;
    else if (found.match != DateMatch::PassOver)
        return; // logged or reported at every scan, as a file read is
    const std::lock_guard hold(use.readLock);
    use.read.push_back(std::move(pending));
}

// The date scan over an index: every file is stated, and only those whose version the index does
// not vouch for are read. With a day, only the files the date scan of that day has anything to
// do with are given (that day's notes, and the files that failed or that it logs); the many
// others cost no path, no copy and no place in the sort. Given in file-name order. The listing
// is worked on a batch at a time as it comes, on a few threads, while the rest is listed.
std::vector<ScannedFile> zScanWithIndex(const QString &strFolder, const platform::ReadFault &fault,
                                        platform::Folders &folders, IndexUse &use, const QString *strDate)
{
    Listing listing;
    listing.dir = folders.zOpenFolder(strFolder);
    listing.prefix = zPrefixOf(strFolder);
    struct Batch {
        std::vector<platform::FolderEntry> entries;
        std::vector<const DateIndexEntry *> vouched; // beside entries
        std::vector<std::pair<QByteArray, ScannedFile>> given;
    };
    const auto work = [&](Batch &b) {
        const std::vector<platform::FolderEntry> &entries = b.entries;
        // The files are stated first, while the index may still be read.
        std::vector<platform::FileFacts> facts(entries.size());
        for (size_t k = 0; k < entries.size(); ++k)
            facts[k] = listing.dir->zFactsOf(entries[k].name);
        const DateIndex &known = use.zKnown();
        b.vouched.assign(entries.size(), nullptr);
        QByteArray head;
        for (size_t k = 0; k < entries.size(); ++k) {
            const platform::FileFacts &f = facts[k];
            if (!f.regular)
                continue;
            const platform::FolderEntry &e = entries[k];
            ScannedFile file;
            if (const auto vouched = known.constFind(e.name); vouched != known.cend() && vouched->facts == f) {
                b.vouched[k] = &*vouched;
                if (strDate && vouched->date != *strDate)
                    continue;
                file.path = listing.prefix + platform::zPathText(e.name);
                file.indexed = true;
                file.date = vouched->date;
                b.given.emplace_back(e.name, std::move(file));
                continue;
            }
            file.path = listing.prefix + platform::zPathText(e.name);
            if (!zReadScanned(listing, e, kDateScanLines, fault, head, file))
                continue;
            if (f.modifiedNs < use.settledNs && f.changedNs < use.settledNs)
                zRecordRead(use, DateIndexEntry{e.name, f, std::nullopt}, file);
            if (!strDate || zMatchDate(file, *strDate) != DateMatch::PassOver)
                b.given.emplace_back(e.name, std::move(file));
        }
    };
    std::deque<Batch> batches; // in the listing's order; a batch stays where it is as more come
    std::mutex lock;
    std::condition_variable listedMore;
    size_t next = 0; // the first batch nobody works on yet
    bool listed = false;
    const auto worker = [&] {
        for (;;) {
            Batch *b = nullptr;
            {
                std::unique_lock hold(lock);
                listedMore.wait(hold, [&] { return next < batches.size() || listed; });
                if (next == batches.size())
                    return;
                b = &batches[next++];
            }
            work(*b);
        }
    };
    // A helper's future waits for it even when the listing throws.
    std::vector<std::future<void>> helpers;
    const unsigned mostHelpers = zMostScanThreads() - 1;
    {
        const auto endListing = qScopeGuard([&] {
            const std::lock_guard hold(lock);
            listed = true;
            listedMore.notify_all();
        });
        listing.dir->zListInBatches(zIsNoteFileName, kFilesPerBatch, [&](std::vector<platform::FolderEntry> &&entries) {
            std::erase_if(entries,
                          [](const platform::FolderEntry &e) { return e.kind == platform::EntryKind::NoFile; });
            const std::lock_guard hold(lock);
            batches.push_back({std::move(entries), {}, {}});
            listedMore.notify_one();
            // One more thread for each batch after the first, up to a few: a small folder is one
            // batch, which this thread works on once it is listed.
            if (helpers.size() < mostHelpers && batches.size() >= helpers.size() + 2)
                helpers.push_back(std::async(std::launch::async, worker));
        });
    }
    worker();
    for (std::future<void> &helper : helpers)
        helper.get();

    std::vector<std::pair<QByteArray, ScannedFile>> given;
    for (Batch &b : batches) {
        use.vouched.insert(use.vouched.end(), b.vouched.begin(), b.vouched.end());
        std::move(b.given.begin(), b.given.end(), std::back_inserter(given));
    }
    zSortByFileName(given, [](const auto &g) -> const QByteArray & { return g.first; });
    std::vector<ScannedFile> files;
    files.reserve(given.size());
    for (auto &g : given)
        files.push_back(std::move(g.second));
    return files;
}

// The next index: what was vouched for, in the listing's order, then what was read; whether it
// differs from the one the scan was given.
bool zCollectIndex(IndexUse &use, std::vector<DateIndexEntry> &index)
{
    index.clear();
    for (const DateIndexEntry *entry : use.vouched)
        if (entry)
            index.push_back(*entry);
    const size_t vouched = index.size();
    // A file recorded that was not vouched for is new to the index or a version it did not
    // hold; with none, only a file gone changes it.
    std::move(use.read.begin(), use.read.end(), std::back_inserter(index));
    return !use.read.empty() || qsizetype(vouched) != use.zKnown().size();
}

qint64 zNowNs()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// An index in use, read from its file on a thread of its own while the folder is listed and its
// files stated. The index is a cache: one that cannot be read or written costs a slower start, no note.
IndexUse zUseIndexFile(const QString &strIndexFile)
{
    return IndexUse{
        std::async(std::launch::async, zLoadDateIndex, strIndexFile).share(), zNowNs() - kSettleNs, {}, {}, {}};
}

// Writes the next index into the file, where it differs from the one read.
void zKeepIndex(IndexUse &use, const QString &strIndexFile)
{
    std::vector<DateIndexEntry> index;
    if (zCollectIndex(use, index))
        zStoreDateIndex(strIndexFile, index);
}

// A scan begun before it is asked for (start-up's, while the toolkit starts), with what it was
// begun for. A process-wide cache of one result: the first scan of that folder with as many
// lines (and for that day, when begun for one) takes it, and zDropScanAhead lets it go (main
// does once start-up is done); every other scan reads the folder anew.
struct Ahead {
    std::mutex lock;
    QString folder;
    int lines = -1;
    QString date; // the day whose files alone were given; empty for all of them
    std::future<std::vector<ScannedFile>> result;
    std::future<void> thread; // ends once the index is kept, after the result
    // The index is kept once the result is given and zFinishScanAhead has been called.
    std::promise<void> finish;
    bool finishing = false;
    // Where the scan runs in a program of its own: it keeps the index once its input closes.
    platform::Child child;
    void zLetFinish()
    {
        if (std::exchange(finishing, true))
            return;
        finish.set_value();
        if (child.pid > 0) {
            platform::zCloseFd(child.input);
            thread = std::async(std::launch::async, [pid = child.pid] { platform::zWaitChild(pid); });
            child = {};
        }
    }
};

// What the scan's program gives back: its files, or the failure that ended the scan.
const QByteArray kScanResultLine = QByteArrayLiteral("LUMVIK DATE SCAN 1");

QByteArray zWriteScanResult(const std::vector<ScannedFile> *files, const platform::Failure *failure)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kScanResultLine << bool(failure);
    if (failure) {
        out << qint32(failure->number()) << failure->description();
    } else {
        out << quint64(files->size());
        for (const ScannedFile &f : *files)
            out << f.path << f.lines << f.cutOff << qint32(f.failure) << f.reason << f.indexed << f.date.has_value()
                << f.date.value_or(QString());
    }
    out << kScanResultLine;
    return bytes;
}

// Nothing when the bytes are no whole result; throws the failure the scan ended with.
std::optional<std::vector<ScannedFile>> zReadScanResult(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    QByteArray line;
    bool failed = false;
    in >> line >> failed;
    if (line != kScanResultLine || in.status() != QDataStream::Ok)
        return std::nullopt;
    const auto whole = [&in, &line] {
        in >> line;
        return in.status() == QDataStream::Ok && line == kScanResultLine && in.atEnd();
    };
    if (failed) {
        qint32 number = 0;
        QString description;
        in >> number >> description;
        if (!whole())
            return std::nullopt;
        throw platform::Failure(number, description);
    }
    quint64 count = 0;
    in >> count;
    std::vector<ScannedFile> files;
    for (quint64 k = 0; k < count && in.status() == QDataStream::Ok; ++k) {
        ScannedFile f;
        qint32 failure = 0;
        bool dated = false;
        QString date;
        in >> f.path >> f.lines >> f.cutOff >> failure >> f.reason >> f.indexed >> dated >> date;
        f.failure = failure;
        if (dated)
            f.date = date;
        files.push_back(std::move(f));
    }
    if (!whole())
        return std::nullopt;
    return files;
}

Ahead &zAhead()
{
    static Ahead ahead;
    return ahead;
}

// The result begun ahead for this scan, when there is one.
std::future<std::vector<ScannedFile>> zTakeAhead(const QString &strFolder, int wcLines, const QString &strDate)
{
    Ahead &ahead = zAhead();
    const std::lock_guard hold(ahead.lock);
    if (ahead.result.valid() && ahead.lines == wcLines && ahead.folder == strFolder && ahead.date == strDate)
        return std::move(ahead.result);
    return {};
}

} // namespace

std::vector<ScannedFile> zScanNoteFolder(const QString &strFolder, int wcLines)
{
    if (std::future<std::vector<ScannedFile>> early = zTakeAhead(strFolder, wcLines, {}); early.valid())
        return early.get();
    return zScan(strFolder, wcLines, platform::services().readFault, platform::zFolders());
}

std::vector<ScannedFile> zScanForDate(const QString &strFolder, const QString &strDate)
{
    if (std::future<std::vector<ScannedFile>> early = zTakeAhead(strFolder, kDateScanLines, strDate); early.valid())
        return early.get();
    return zScanNoteFolder(strFolder, kDateScanLines);
}

std::vector<QByteArray> zNoteFileNames(const QString &strFolder)
{
    std::vector<QByteArray> names;
    for (platform::FolderEntry &e : zListMaybeNotes(*platform::zFolders().zOpenFolder(strFolder)))
        names.push_back(std::move(e.name));
    return names;
}

note::FileStamp zStampOf(const QString &strPath)
{
    // Not through QFileInfo: its time in local time takes a lock that the reading threads would
    // queue on.
    struct stat st {};
    if (::stat(platform::zPathBytes(strPath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, {}};
}

size_t zReadNoteFolder(const QString &strFolder, qsizetype maxBytes,
                       const std::function<bool(const ReadNoteFile &)> &take, const std::vector<QByteArray> *only)
{
    Listing listing;
    if (only) {
        listing.dir = platform::zFolders().zOpenFolder(strFolder);
        for (const QByteArray &name : *only)
            listing.entries.push_back({name, platform::EntryKind::Unknown});
        listing.prefix = zPrefixOf(strFolder);
    } else {
        listing = zListNoteFiles(strFolder, platform::zFolders());
    }
    const platform::ReadFault &fault = platform::services().readFault;
    std::atomic<bool> stopped = false;
    const auto readRange = [&](size_t from, size_t to) {
        QByteArray bytes;
        for (size_t k = from; k < to && !stopped; ++k) {
            const platform::FolderEntry &e = listing.entries[k];
            ReadNoteFile file;
            file.place = k;
            file.name = e.name;
            file.path = listing.prefix + platform::zPathText(e.name);
            try {
                // Before the read: a change while it reads leaves a stamp that differs from the file's.
                file.stamp = zStampOf(file.path);
                if (const int error = platform::zReadFault(fault, file.path))
                    throw platform::zSystemFailure(error);
                if (!listing.dir->zReadHead(e.name, e.kind == platform::EntryKind::File, maxBytes, bytes))
                    continue;
                file.bytes = &bytes;
            } catch (const platform::Failure &f) {
                file.failure = f.number();
                file.reason = f.description();
            }
            if (!take(file))
                stopped = true;
        }
    };
    zInShares(listing.entries.size(), zScanThreads(listing.entries.size()), readRange);
    return listing.entries.size();
}

std::vector<ScannedFile> zScanIndexed(const QString &strFolder, const DateIndex &known, qint64 settledNs,
                                      std::vector<DateIndexEntry> &index, bool &changed, const QString &strDate)
{
    std::promise<DateIndex> given;
    given.set_value(known);
    IndexUse use{given.get_future().share(), settledNs, {}, {}, {}};
    std::vector<ScannedFile> files = zScanWithIndex(strFolder, platform::services().readFault, platform::zFolders(),
                                                    use, strDate.isEmpty() ? nullptr : &strDate);
    changed = zCollectIndex(use, index);
    return files;
}

void zScanAhead(const QString &strFolder, int wcLines, const QString &strIndexFile, const QString &strDate,
                const QString &strProgram)
{
    zEndScanAhead();
    Ahead &ahead = zAhead();
    const std::lock_guard hold(ahead.lock);
    const bool indexed = !strIndexFile.isEmpty() && wcLines == kDateScanLines;
    ahead.folder = strFolder;
    ahead.lines = wcLines;
    ahead.date = indexed ? strDate : QString();
    ahead.finish = {};
    ahead.finishing = false;
    // Without an index every file is read, and a thread begins at once where a program starts first.
    if (indexed && !strDate.isEmpty() && !strProgram.isEmpty() && QFileInfo::exists(strIndexFile)) {
        const QByteArray program = platform::zPathBytes(strProgram);
        if (const std::optional<platform::Child> child =
                platform::zStartChild(program, {program, kDateScanArgument, platform::zPathBytes(strFolder),
                                                platform::zPathBytes(strIndexFile), strDate.toUtf8()})) {
            ahead.child = *child;
            struct Output {
                explicit Output(int output) : fd(output) {}
                Output(const Output &) = delete;
                Output &operator=(const Output &) = delete;
                ~Output() { platform::zCloseFd(fd); }
                int fd;
            };
            // Read where the result is asked for, on the window thread.
            ahead.result = std::async(std::launch::deferred, [output = std::make_shared<Output>(child->output),
                                                              strFolder] {
                if (std::optional<std::vector<ScannedFile>> files = zReadScanResult(platform::zReadToEnd(output->fd)))
                    return std::move(*files);
                // The scan's program ended without its result: the folder is scanned here after all.
                return zScan(strFolder, kDateScanLines, platform::services().readFault, platform::zFolders());
            });
            return;
        }
    }
    auto promise = std::make_shared<std::promise<std::vector<ScannedFile>>>();
    ahead.result = promise->get_future();
    // No fault is injected into a scan begun before the services are in place.
    ahead.thread = std::async(std::launch::async, [strFolder, wcLines, strIndexFile, indexed, date = ahead.date,
                                                   promise, mayFinish = ahead.finish.get_future()] {
        if (!indexed) {
            try {
                promise->set_value(zScan(strFolder, wcLines, {}, platform::zSystemFolders()));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
            return;
        }
        IndexUse use = zUseIndexFile(strIndexFile);
        try {
            promise->set_value(
                zScanWithIndex(strFolder, {}, platform::zSystemFolders(), use, date.isEmpty() ? nullptr : &date));
        } catch (...) {
            promise->set_exception(std::current_exception());
            return;
        }
        // Not while the window thread still has the toolbar window to show.
        mayFinish.wait();
        zKeepIndex(use, strIndexFile);
    });
}

void zDropScanAhead()
{
    std::future<std::vector<ScannedFile>> unused;
    {
        Ahead &ahead = zAhead();
        const std::lock_guard hold(ahead.lock);
        unused = std::move(ahead.result);
    }
    // A result read from the scan's program is let go unread.
    if (unused.valid() && unused.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        unused.wait();
}

QString zDateScanProgram()
{
    for (const QString &folder : platform::zOwnFileFolders()) {
        const QFileInfo program(folder + QLatin1Char('/') + QString::fromLatin1(kDateScanProgram));
        if (program.isFile() && program.isExecutable())
            return program.filePath();
    }
    return {};
}

int zServeDateScan(const QString &strFolder, const QString &strIndexFile, const QString &strDate)
{
    IndexUse use = zUseIndexFile(strIndexFile);
    QByteArray result;
    bool scanned = false;
    try {
        const std::vector<ScannedFile> files = zScanWithIndex(strFolder, {}, platform::zSystemFolders(), use, &strDate);
        result = zWriteScanResult(&files, nullptr);
        scanned = true;
    } catch (const platform::Failure &f) {
        result = zWriteScanResult(nullptr, &f);
    }
    // A result the starting program did not take keeps the index from being kept no more than
    // one it took.
    ::signal(SIGPIPE, SIG_IGN);
    const bool given = platform::zWriteAll(STDOUT_FILENO, result);
    ::close(STDOUT_FILENO);
    // Not while the program that started it still has its toolbar window to show; at its end too.
    platform::zReadToEnd(STDIN_FILENO);
    if (scanned)
        zKeepIndex(use, strIndexFile);
    return given ? 0 : 1;
}

void zFinishScanAhead()
{
    Ahead &ahead = zAhead();
    const std::lock_guard hold(ahead.lock);
    ahead.zLetFinish();
}

void zEndScanAhead()
{
    zDropScanAhead();
    std::future<void> thread;
    {
        Ahead &ahead = zAhead();
        const std::lock_guard hold(ahead.lock);
        ahead.zLetFinish();
        thread = std::move(ahead.thread);
    }
    if (thread.valid())
        thread.wait();
}

DateFinding zFindDate(const ScannedFile &file)
{
    if (file.indexed)
        return file.date ? DateFinding{DateMatch::Dated, *file.date} : DateFinding{DateMatch::PassOver, {}};
    if (file.failure != 0)
        return {DateMatch::Failure, {}};
    if (file.lines.isEmpty())
        return {file.cutOff ? DateMatch::CutOff : DateMatch::Empty, {}};
    if (!note::zHasMarker(file.lines.at(0)))
        return {DateMatch::PassOver, {}};
    const note::NoteBlock block = note::zReadBlock(file.lines);
    if (block.date)
        return {DateMatch::Dated, *block.date};
    // The block ended without a date line: the reader finds none either.
    if (block.end < file.lines.size())
        return {DateMatch::PassOver, {}};
    if (file.cutOff)
        return {DateMatch::CutOff, {}};
    // The marker line and the two after it are all the scan reads of a date: a file that holds
    // them and no date line is one without a date marker, not one cut short.
    return {file.lines.size() < 3 ? DateMatch::EndsEarly : DateMatch::PassOver, {}};
}

DateMatch zMatchDate(const ScannedFile &file, const QString &strDate)
{
    const DateFinding found = zFindDate(file);
    if (found.match == DateMatch::Dated && found.date != strDate)
        return DateMatch::PassOver;
    return found.match;
}

QString zCutOffWhy() { return QStringLiteral("has a line longer than %1 bytes at its beginning").arg(kHeadCap); }

} // namespace collection
