#include "collection/FolderScan.h"

#include "common/WordList.h"
#include "common/Log.h"
#include "note/NoteFile.h"
#include "platform/Failure.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

platform::Failure zSystemFailure(int error)
{
    return platform::Failure(error == ENOENT ? platform::err::FileNotFound : platform::err::PathFileAccess,
                             QString::fromLocal8Bit(std::strerror(error)));
}

// The first bytes of a regular file: false when the entry is no regular file. Opened without
// blocking, so that a FIFO that took the place of a file between listing and opening cannot
// stop the scan; the file type is asked of the file that was opened. An entry the listing gave
// as a regular file that is none by now fails, so the scan says what became of it.
bool zReadHead(int dirFd, const char *name, const QString &strPath, bool listedRegular, QByteArray &head,
               const platform::ReadFault &fault)
{
    if (const int error = platform::zReadFault(fault, strPath))
        throw zSystemFailure(error);
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw zSystemFailure(errno);
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    const int error = errno;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (!listedRegular)
            return false;
        if (!known)
            throw zSystemFailure(error);
        if (S_ISDIR(st.st_mode))
            throw zSystemFailure(EISDIR);
        throw platform::Failure(platform::err::PathFileAccess, QStringLiteral("No longer a regular file"));
    }
    // The size known, one read is enough for a small file; asking again for the end costs a
    // call for every file of the folder.
    const qsizetype wanted = qMin<qsizetype>(kHeadBytes, qMax<qsizetype>(st.st_size, 0));
    head.resize(wanted);
    qsizetype got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, head.data() + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw zSystemFailure(error);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    head.truncate(got);
    return true;
}

// The date value of a note file's third line: what follows its first 14 characters, outer
// spaces removed; a null text when the line holds no date marker.
QString zDateValue(const QString &strLine)
{
    if (!strLine.contains(notefile::kDate))
        return QString();
    return modCommon::zTrimSpaces(strLine.mid(notefile::kDate.size()));
}

struct Entry {
    QByteArray name;
    bool regular; // known from the listing; otherwise asked of the file system
};

} // namespace

bool zFileNameLess(QByteArrayView a, QByteArrayView b)
{
    const int c = zCompareNames(a, b);
    return c != 0 ? c < 0 : a < b;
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
    return notefile::zSplitLines(notefile::zDecodeNoteBytes(head.first(end).toByteArray()));
}

namespace {

// Reading the heads is most of a scan's cost and each file stands alone: a large folder is read
// by a few threads at once, each into its own slots of the result, so the order stays the listing's.
constexpr size_t kFilesPerThread = 1024;
constexpr unsigned kMostThreads = 6;

unsigned zScanThreads(size_t files)
{
    const unsigned cores = qMax(1u, std::thread::hardware_concurrency());
    return unsigned(std::min<size_t>({files / kFilesPerThread + 1, cores, kMostThreads}));
}

std::vector<ScannedFile> zScan(const QString &strFolder, int wcLines, const platform::ReadFault &fault)
{
    const QByteArray folder = QFile::encodeName(strFolder);
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        throw zSystemFailure(errno);
    DIR *opened = ::fdopendir(dirFd);
    if (!opened) {
        const int error = errno;
        ::close(dirFd);
        throw zSystemFailure(error);
    }
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(opened, ::closedir); // closes dirFd too

    std::vector<Entry> entries;
    while (const dirent *e = ::readdir(dir.get())) {
        const QByteArrayView name(e->d_name);
        if (!zIsNoteFileName(name))
            continue;
        if (e->d_type == DT_REG)
            entries.push_back({name.toByteArray(), true});
        else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
            entries.push_back({name.toByteArray(), false});
        // Folders, FIFOs, sockets and devices are no note files.
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return zFileNameLess(a.name, b.name); });

    const QString prefix = strFolder.endsWith(QLatin1Char('/')) ? strFolder : strFolder + QLatin1Char('/');
    // Empty where the entry turned out to be no regular file.
    std::vector<std::optional<ScannedFile>> places(entries.size());
    const auto readRange = [&](size_t from, size_t to) {
        QByteArray head;
        for (size_t k = from; k < to; ++k) {
            const Entry &e = entries[k];
            ScannedFile file;
            file.path = prefix + QFile::decodeName(e.name);
            try {
                if (wcLines > 0) {
                    if (!zReadHead(dirFd, e.name.constData(), file.path, e.regular, head, fault))
                        continue;
                    file.lines = zFirstLines(head, wcLines);
                } else if (!e.regular) {
                    struct stat st {};
                    if (::fstatat(dirFd, e.name.constData(), &st, 0) != 0)
                        throw zSystemFailure(errno);
                    if (!S_ISREG(st.st_mode))
                        continue;
                }
            } catch (const platform::Failure &f) {
                file.failure = f.number();
                file.reason = f.description();
            }
            places[k] = std::move(file);
        }
    };
    // Listing alone (0 lines) opens no file: nothing to share out.
    const unsigned threads = wcLines > 0 ? zScanThreads(entries.size()) : 1;
    const size_t share = (entries.size() + threads - 1) / threads;
    // A helper's future waits for it even when this thread's own share throws.
    std::vector<std::future<void>> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, readRange, qMin(entries.size(), t * share),
                                     qMin(entries.size(), (t + 1) * share)));
    readRange(0, qMin(entries.size(), share));
    for (std::future<void> &helper : helpers)
        helper.get();

    std::vector<ScannedFile> files;
    files.reserve(places.size());
    for (std::optional<ScannedFile> &place : places)
        if (place)
            files.push_back(std::move(*place));
    return files;
}

// A scan begun before it is asked for (start-up's, while the toolkit starts), with what it was
// begun for. A process-wide cache of one result: the first zScanNoteFolder of that folder with
// as many lines takes it, and zDropScanAhead lets it go (main does once start-up is done); every
// other scan reads the folder anew.
struct Ahead {
    std::mutex lock;
    QString folder;
    int lines = -1;
    std::future<std::vector<ScannedFile>> result;
};

Ahead &zAhead()
{
    static Ahead ahead;
    return ahead;
}

} // namespace

std::vector<ScannedFile> zScanNoteFolder(const QString &strFolder, int wcLines)
{
    std::future<std::vector<ScannedFile>> early;
    {
        Ahead &ahead = zAhead();
        const std::lock_guard hold(ahead.lock);
        if (ahead.result.valid() && ahead.lines == wcLines && ahead.folder == strFolder)
            early = std::move(ahead.result);
    }
    if (early.valid())
        return early.get();
    return zScan(strFolder, wcLines, platform::services().readFault);
}

void zScanAhead(const QString &strFolder, int wcLines)
{
    zDropScanAhead();
    Ahead &ahead = zAhead();
    const std::lock_guard hold(ahead.lock);
    ahead.folder = strFolder;
    ahead.lines = wcLines;
    // No fault is injected into a scan begun before the services are in place.
    ahead.result = std::async(std::launch::async, [strFolder, wcLines] { return zScan(strFolder, wcLines, {}); });
}

void zDropScanAhead()
{
    std::future<std::vector<ScannedFile>> unused;
    {
        Ahead &ahead = zAhead();
        const std::lock_guard hold(ahead.lock);
        unused = std::move(ahead.result);
    }
    if (unused.valid())
        unused.wait();
}

DateMatch zMatchDate(const ScannedFile &file, const QString &strDate)
{
    if (file.failure != 0)
        return DateMatch::Failure;
    if (file.lines.isEmpty())
        return DateMatch::Empty;
    if (!notefile::zHasMarker(file.lines.at(0)))
        return DateMatch::PassOver;
    if (file.lines.size() < 3)
        return DateMatch::EndsEarly;
    const QString date = zDateValue(file.lines.at(2));
    return !date.isNull() && date == strDate ? DateMatch::Dated : DateMatch::PassOver;
}

void zLogPassedOver(const QString &strPath, const QString &strWhy, const QString &strScan)
{
    QString line = QStringLiteral("The note file '%1' %2; %3 passed it over.").arg(strPath, strWhy, strScan);
    modCommon::zWriteLog(line);
}

} // namespace collection
