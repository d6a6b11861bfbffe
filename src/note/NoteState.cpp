// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteState.h"

#include "common/Files.h"
#include "common/Log.h"
#include "note/RecoveryCopy.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"
#include "platform/PrivateFolder.h"
#include "platform/SaveFile.h"
#include "platform/Services.h"
#include "platform/System.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace note {

namespace {

// Turns a note's kept place, on-top mark and colour, and the list of notes to reopen, into small
// line-based files and back. Both kinds open with a first line of their own and end in a line
// feed, which is how a damaged or foreign file is told. Loading reads through zReadStateFile and
// turns a platform::Failure into a default answer and a log line; storing goes through
// zReplaceStateFile and lets the failure reach the caller.
const QByteArray kStateLine = QByteArrayLiteral("[LUMVIK NOTE STATE] 1");
const QByteArray kReopenLine = QByteArrayLiteral("[LUMVIK REOPEN] 1");
// Far more than any state or list of open notes holds; a larger file is none of ours.
constexpr qint64 kMaxStateBytes = 1024 * 1024;

// A path as one line: the system's bytes, percent-encoded, so that no name can break the line.
QByteArray zPathLine(const QString &strPath) { return platform::zPathBytes(strPath).toPercentEncoding("/"); }
// Undoes zPathLine: a line feed in a file name is kept as %0A and becomes a line feed again here.
QString zLinePath(const QByteArray &line) { return platform::zPathText(QByteArray::fromPercentEncoding(line)); }

// The lines of a file of ours, each ended by a line feed; none when the last one is not ended.
std::optional<QList<QByteArray>> zLines(const QByteArray &bytes, const QByteArray &firstLine)
{
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    // Without chopped(1) the closing line feed would give an empty last line: "A\nB\n" has to
    // split into A and B only.
    QList<QByteArray> lines = bytes.chopped(1).split('\n');
    // takeFirst also removes the first line, so callers get only the lines after it, possibly
    // none.
    if (lines.isEmpty() || lines.takeFirst() != firstLine)
        return std::nullopt;
    return lines;
}

std::optional<QRect> zReadPlace(const QByteArray &text)
{
    // Single spaces only: "1 2  3 4" splits into five parts and is refused.
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Left and Top may be negative, but a window needs a size: "-200 40 3000 2000" is taken, "0 0
    // 0 2000" is not.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// A file of ours in the state folder: its bytes, or nothing when there is no such file. Fails
// with the reason when it cannot be read, is no regular file or is larger than any of ours.
std::optional<QByteArray> zReadStateFile(const QString &strFile)
{
    // Held in an optional so that the try covers the opening alone: only FileNotFound from there
    // means that nothing is kept, and every other failure goes on to the caller.
    std::optional<platform::ReadFile> opened;
    try {
        opened.emplace(strFile);
    } catch (const platform::Failure &f) {
        if (f.number() == platform::err::FileNotFound)
            return std::nullopt;
        throw;
    }
    platform::ReadFile &file = *opened;
    if (!file.isRegular())
        throw platform::Failure(platform::err::PathFileAccess, QStringLiteral("it is not a regular file"));
    if (file.size() > kMaxStateBytes)
        throw platform::Failure(platform::err::PathFileAccess, QStringLiteral("it is larger than a state file may be"));
    QByteArray bytes;
    file.zRead(kMaxStateBytes, bytes);
    return bytes;
}

void zLogPassedOver(const QString &strWhat, const QString &strFile, const QString &strWhy)
{
    QString line = strWhat + QStringLiteral(" in ") + strFile + QStringLiteral(" cannot be read (") + strWhy +
                   QStringLiteral("); it is passed over");
    modCommon::zWriteLog(line);
}

// Writes the bytes over the file, or removes it when there are none. A file that holds them
// already is left alone: each write waits for the disk.
void zReplaceStateFile(const QString &strFile, const QByteArray &bytes)
{
    try {
        // A missing file compares as empty bytes. The second test sends empty bytes on to the
        // removal below, so that an empty file left on disk is not taken for one already gone.
        if (zReadStateFile(strFile).value_or(QByteArray()) == bytes && !bytes.isEmpty())
            return;
    } catch (const platform::Failure &) {
        // Whatever stands there is replaced.
    }
    if (bytes.isEmpty()) {
        // ENOENT is the wanted result: storing a default state for a note that never had a state
        // file succeeds.
        if (const int error = platform::zRemoveFile(strFile); error != 0 && error != ENOENT)
            throw platform::zSystemFailure(error).zAbout(strFile + QStringLiteral(": "));
        return;
    }
    const QString folder = QFileInfo(strFile).path();
    if (!QDir().mkpath(folder))
        throw platform::Failure(
            platform::err::PathFileAccess,
            platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1: cannot be created"), folder));
    platform::zCreateFileAnew(strFile, bytes);
}

} // namespace

// Only what differs from the default gets a line, and the reader takes a missing line as the
// default. A note on top at 100, -50 sized 4000 by 3000 gives, after the first line and the file
// line, "place 100 -50 4000 3000" and "on-top 1". The order must stay that of the names in
// zReadNoteState.
QByteArray zWriteNoteState(const QString &strFile, const NoteState &state)
{
    QByteArray bytes = kStateLine + "\nfile " + zPathLine(modCommon::zFileKey(strFile)) + '\n';
    if (const std::optional<QRect> &p = state.place)
        bytes += "place " + QByteArray::number(p->x()) + ' ' + QByteArray::number(p->y()) + ' ' +
                 QByteArray::number(p->width()) + ' ' + QByteArray::number(p->height()) + '\n';
    if (state.onTop)
        bytes += "on-top 1\n";
    if (state.colour != NoteColour::Default)
        bytes += QByteArrayLiteral("colour ") + zColourRow(state.colour).word + '\n';
    return bytes;
}

std::optional<NoteState> zReadNoteState(const QByteArray &bytes, const QString &strFile)
{
    const std::optional<QList<QByteArray>> lines = zLines(bytes, kStateLine);
    if (!lines || lines->isEmpty() || lines->front() != "file " + zPathLine(modCommon::zFileKey(strFile)))
        return std::nullopt;
    NoteState state;
    // The fields after the file's, each at most once and in this order.
    const QByteArray names[] = {"place ", "on-top ", "colour "};
    // The index only moves forward, which enforces the order. After a place line it is 1; a colour
    // line then skips on-top, is read as 2 and leaves 3. Any further line, be it a repeat, an
    // earlier field or an unknown one, finds no name and refuses the whole state.
    std::size_t next = 0;
    for (qsizetype i = 1; i < lines->size(); ++i) {
        const QByteArray &line = lines->at(i);
        while (next < std::size(names) && !line.startsWith(names[next]))
            ++next;
        if (next == std::size(names))
            return std::nullopt;
        const QByteArray value = line.mid(names[next].size());
        switch (next++) {
        case 0:
            state.place = zReadPlace(value);
            if (!state.place)
                return std::nullopt;
            break;
        case 1:
            if (value != "1")
                return std::nullopt;
            state.onTop = true;
            break;
        default: {
            const std::optional<NoteColour> colour = zColourNamed(QString::fromLatin1(value));
            if (!colour)
                return std::nullopt;
            state.colour = *colour;
        }
        }
    }
    return state;
}

QString zNoteStateFile(const QString &strFile)
{
    // The hash gives a name of fixed length without path characters, whatever the path. Only 32 of
    // its 64 hex digits are used; the file line inside the state names the path in full.
    const QByteArray key = platform::zPathBytes(modCommon::zFileKey(strFile));
    return platform::zStateHome() + QStringLiteral("/Lumvik/notes/") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32)) +
           QStringLiteral(".state");
}

NoteState zLoadNoteState(const QString &strFile)
{
    const QString stateFile = zNoteStateFile(strFile);
    const QString what = QStringLiteral("The kept place and look of ") + strFile;
    try {
        const std::optional<QByteArray> bytes = zReadStateFile(stateFile);
        if (!bytes)
            return {};
        if (std::optional<NoteState> state = zReadNoteState(*bytes, strFile))
            return *state;
        zLogPassedOver(what, stateFile, QStringLiteral("it is cut short or damaged"));
    } catch (const platform::Failure &f) {
        zLogPassedOver(what, stateFile, f.description());
    }
    return {};
}

void zStoreNoteState(const QString &strFile, const NoteState &state)
{
    // Empty bytes are what makes zReplaceStateFile remove the file.
    zReplaceStateFile(zNoteStateFile(strFile), state == NoteState() ? QByteArray() : zWriteNoteState(strFile, state));
}

QString zReopenListFile()
{
    return platform::zStateHome() + QStringLiteral("/Lumvik/reopen/") +
           platform::zFolderKey(platform::services().programFolder);
}

QStringList zLoadReopenList()
{
    const QString listFile = zReopenListFile();
    const QString what = QStringLiteral("The notes open at the last Exit");
    try {
        const std::optional<QByteArray> bytes = zReadStateFile(listFile);
        if (!bytes)
            return {};
        if (const std::optional<QList<QByteArray>> lines = zLines(*bytes, kReopenLine)) {
            QStringList files;
            // The paths come back in the order stored, with no check here that the notes still
            // exist.
            for (const QByteArray &line : *lines)
                files << zLinePath(line);
            return files;
        }
        zLogPassedOver(what, listFile, QStringLiteral("it is cut short or damaged"));
    } catch (const platform::Failure &f) {
        zLogPassedOver(what, listFile, f.description());
    }
    return {};
}

void zStoreReopenList(const QStringList &files)
{
    // For an empty list not even the first line is written, since only empty bytes remove the
    // file.
    QByteArray bytes;
    if (!files.isEmpty()) {
        bytes = kReopenLine + '\n';
        for (const QString &file : files)
            bytes += zPathLine(file) + '\n';
    }
    zReplaceStateFile(zReopenListFile(), bytes);
}

} // namespace note
