// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpenFile.h"

#include "platform/FileCalls.h"

#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/Utf8.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// U+DC80 to U+DCFF: a byte of a name that is no UTF-8.
constexpr char16_t kByteBase = 0xDC00;
// Bytes below 0x80 are ASCII and decode by themselves, so a held byte lies in 0x80 to 0xFF: 0xE9
// is held as U+DCE9.
bool zIsHeldByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// Valid UTF-8 as text, a byte order mark in front kept as a character of the name.
} // namespace

// The part below a millisecond is dropped: 1 s and 999999999 ns give 1999.
qint64 zMilliseconds(const struct timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }

// Every byte through the services' disk write, or the system's. 0, or the errno of the write
// that failed.
int zWriteAll(int fd, const char *data, qint64 len)
{
    const DiskWrite &step = services().diskWrite;
    while (len > 0) {
        const qint64 n = step ? step(fd, data, len) : qint64(::write(fd, data, size_t(len)));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing could repeat forever, so 0 counts as a full disk.
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        // A write may take less than it was given: of 10 bytes with 4 taken, the next turn offers
        // the 6 left.
        data += n;
        len -= n;
    }
    return 0;
}

QString zReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray zFolderOf(const QByteArray &path)
{
    // "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray zPathBytes(const QString &strPath)
{
    const bool holdsBytes =
        std::any_of(strPath.cbegin(), strPath.cend(), [](QChar c) { return zIsHeldByte(c.unicode()); });
    if (!holdsBytes)
        return strPath.toUtf8();
    QByteArray bytes;
    qsizetype run = 0; // where the text not yet encoded begins
    for (qsizetype i = 0; i < strPath.size(); ++i) {
        const char16_t c = strPath.at(i).unicode();
        // A low surrogate after a high one is half of a character, not a byte.
        if (!zIsHeldByte(c) || (i > 0 && strPath.at(i - 1).isHighSurrogate()))
            continue;
        bytes += QStringView(strPath).sliced(run, i - run).toUtf8();
        // U+DCE9 less the base is 0xE9, the byte zPathText held there.
        bytes += char(c - kByteBase);
        run = i + 1;
    }
    bytes += QStringView(strPath).sliced(run).toUtf8();
    return bytes;
}

QString zPathText(QByteArrayView bytes)
{
    if (zIsValidUtf8(bytes))
        return zFromUtf8(bytes);
    QString text;
    qsizetype run = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype n = zUtf8SequenceAt(bytes, i);
        if (n > 0) {
            i += n;
            continue;
        }
        text += zFromUtf8(bytes.sliced(run, i - run));
        // Through unsigned char because char may be signed: 0xE9 read as -23 would give U+DBE9
        // instead of U+DCE9.
        text += QChar(char16_t(kByteBase + static_cast<unsigned char>(bytes[i])));
        // Steps over one byte, so decoding resumes right behind it: the bytes 61 E9 62 become "a",
        // U+DCE9, "b".
        run = ++i;
    }
    text += zFromUtf8(bytes.sliced(run));
    return text;
}

bool zIsRegularFile(const QString &strFile)
{
    struct stat st {};
    return ::stat(zPathBytes(strFile).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString zCanonicalPath(const QString &strPath)
{
    // Given null, realpath allocates the result with malloc, hence the free once the text is made.
    char *resolved = ::realpath(zPathBytes(strPath).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString path = zPathText(resolved);
    std::free(resolved);
    return path;
}

int zRemoveFile(const QString &strFile) { return ::unlink(zPathBytes(strFile).constData()) == 0 ? 0 : errno; }

QString zPathAsListed(const QString &strShown)
{
    struct stat st {};
    const QByteArray shown = zPathBytes(strShown);
    // Without U+FFFD nothing was lost, and a path that lstat finds is right as it stands, even
    // when it is a link to nothing.
    if (!strShown.contains(QChar::ReplacementCharacter) || ::lstat(shown.constData(), &st) == 0)
        return strShown;
    const qsizetype slash = strShown.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return strShown;
    const QString folder = strShown.left(slash + 1);
    const QString name = strShown.mid(slash + 1);
    QString found;
    try {
        for (const FolderEntry &e : zFolders().zOpenFolder(folder)->zList([](QByteArrayView) { return true; })) {
            // Compares in Qt's lossy form, the one the dialog showed; the answer is then built
            // from the entry's own bytes.
            if (QFile::decodeName(e.name) != name)
                continue;
            if (!found.isEmpty())
                return strShown; // two names look the same: which one is not known
            found = folder + zPathText(e.name);
        }
    } catch (const Failure &) {
        return strShown;
    }
    return found.isEmpty() ? strShown : found;
}

void zAppendToFile(const QString &strFile, const QByteArray &bytes)
{
    // Throws, so a caller that holds an open descriptor closes it first.
    const auto fail = [&strFile](const QString &reason) {
        throw Failure(err::PathFileAccess, QDir::toNativeSeparators(strFile) + QStringLiteral(": ") + reason);
    };
    // O_NOFOLLOW refuses a link as the last name, and O_NONBLOCK makes a FIFO without a reader
    // fail at once instead of waiting.
    const int fd = ::open(zPathBytes(strFile).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        fail(zReason(errno));
    struct stat st {};
    // Asks the descriptor and not the path, so the file checked is the one written even if the
    // name changes hands meanwhile.
    int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(QStringLiteral("not a regular file"));
    }
    if (error == 0)
        error = zWriteAll(fd, bytes.constData(), bytes.size());
    // close can report a write that failed late; an error from before it is kept, as it came
    // first.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        fail(zReason(error));
}

} // namespace platform
