// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/NoteIndex.h"

#include "collection/FolderScan.h"
#include "common/WordMatch.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace collection {

namespace {

QString zCouldNotRead(int number, const QString &strReason)
{
    // The reason goes in last, so a percent sign with a digit inside it is not taken for a place
    // to fill.
    return QStringLiteral("could not be read (Error %1 : %2)").arg(number).arg(strReason);
}

// What the index keeps of a file read; why is set when the file is passed over.
IndexedFile zIndexFile(const ReadNoteFile &read, QString &why)
{
    // Name and stamp are set before any check, so each early return still gives an entry whose
    // later change can be seen. Its isNote stays false, and zSearch skips it.
    IndexedFile file;
    file.name = read.name;
    file.stamp = read.stamp;
    if (read.failure != 0) {
        why = zCouldNotRead(read.failure, read.reason);
        return file;
    }
    const QByteArray &bytes = *read.bytes;
    if (bytes.isEmpty()) {
        why = QStringLiteral("is empty");
        return file;
    }
    // zReadBatch asks for one byte more than this bound, which tells a file that is too long from
    // one of exactly 16 MB, which is still indexed.
    if (bytes.size() > kMostIndexedBytes) {
        why = QStringLiteral("holds more than %1 MB").arg(kMostIndexedBytes / (1024 * 1024));
        return file;
    }
    // The first line settles whether the whole file is worth parsing. A file without the marker
    // leaves why empty, so it is not reported as passed over.
    const QStringList first = zFirstLines(bytes, 1);
    if (first.isEmpty() || !note::zHasMarker(first.first()))
        return file;
    try {
        const note::ReadNote note = note::zParseNote(bytes);
        file.title = note.title.trimmed();
        file.folded = modCommon::zFoldUtf8(file.title);
        // Measured before the line end is added: a folded title of 3 bytes gives 3, with the line
        // end at offset 3 and the text from offset 4.
        file.titleEnd = file.folded.size();
        file.folded.append('\n');
        file.folded.append(modCommon::zFoldUtf8(note.text));
        file.folded.squeeze();
        // Set last, so a parse that throws leaves an entry that no search looks into.
        file.isNote = true;
    } catch (const platform::Failure &f) {
        why = zCouldNotRead(f.number(), f.description());
    }
    return file;
}

// Files read and indexed, in file-name order (or the order of the names asked for), and those
// passed over. A file that went between the listing and its reading is left out.
struct ReadBatch {
    std::vector<std::pair<size_t, IndexedFile>> files;
    std::vector<PassedOver> passed;
};

// The place of a file is its position in the listing, or in only when that is given; zReread
// relies on the latter.
ReadBatch zReadBatch(const QString &strFolder, const std::vector<QByteArray> *only, const std::atomic<bool> *stop)
{
    // Filled in whatever order the threads get to the files; put in order after.
    std::mutex lock;
    ReadBatch batch;
    std::vector<std::pair<size_t, PassedOver>> passed;
    zReadNoteFolder(
        strFolder, kMostIndexedBytes + 1,
        [&](const ReadNoteFile &f) {
            // Goes on without an entry; zReread takes the missing place to mean that the file is
            // gone.
            if (f.failure == platform::err::FileNotFound)
                return true;
            QString why;
            // Parsing and folding stay outside the lock, so the threads wait for one another only
            // while results are stored.
            IndexedFile file = zIndexFile(f, why);
            const std::lock_guard hold(lock);
            if (!why.isEmpty())
                passed.emplace_back(f.place, PassedOver{f.path, why});
            batch.files.emplace_back(f.place, std::move(file));
            return !(stop && stop->load());
        },
        only);
    const auto byPlace = [](const auto &a, const auto &b) { return a.first < b.first; };
    std::sort(batch.files.begin(), batch.files.end(), byPlace);
    std::sort(passed.begin(), passed.end(), byPlace);
    for (auto &[place, p] : passed)
        batch.passed.push_back(std::move(p));
    return batch;
}

} // namespace

NoteIndex::NoteIndex(QString strFolder) : m_folder(std::move(strFolder)) {}

QString NoteIndex::zPath(const IndexedFile &file) const
{
    const QString prefix = m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
    return prefix + platform::zPathText(file.name);
}

std::vector<PassedOver> NoteIndex::zReadAll(const std::atomic<bool> &stop)
{
    ReadBatch batch = zReadBatch(m_folder, nullptr, &stop);
    // Cleared only after the reading has returned: a folder that cannot be listed throws before
    // this and leaves the old entries standing.
    m_files.clear();
    m_files.reserve(batch.files.size());
    for (auto &[place, file] : batch.files)
        m_files.push_back(std::move(file));
    return std::move(batch.passed);
}

// The binary search needs m_files in zFileNameLess order. A name after all those held gives the
// size of m_files, so callers check the bound before they look at the entry.
qsizetype NoteIndex::zPlaceOf(const QByteArray &name) const
{
    const auto at =
        std::lower_bound(m_files.begin(), m_files.end(), name,
                         [](const IndexedFile &f, const QByteArray &n) { return zFileNameLess(f.name, n); });
    return at - m_files.begin();
}

// The pointer leads into m_files and holds only until the next zReadAll or zReread.
const IndexedFile *NoteIndex::zFile(const QByteArray &name) const
{
    const qsizetype at = zPlaceOf(name);
    return at < qsizetype(m_files.size()) && m_files[size_t(at)].name == name ? &m_files[size_t(at)] : nullptr;
}

std::vector<PassedOver> NoteIndex::zReread(const std::vector<QByteArray> &names)
{
    // No stop is passed: names left unread by an early end would be erased below as if gone.
    ReadBatch batch = zReadBatch(m_folder, &names, nullptr);
    std::vector<bool> kept(names.size(), false);
    for (auto &[place, file] : batch.files) {
        // The place indexes names: when only the second of two names is read, kept is {false,
        // true} and the first leaves the index.
        kept[place] = true;
        const qsizetype at = zPlaceOf(file.name);
        if (at < qsizetype(m_files.size()) && m_files[size_t(at)].name == file.name)
            m_files[size_t(at)] = std::move(file);
        else
            m_files.insert(m_files.begin() + at, std::move(file));
    }
    for (size_t k = 0; k < names.size(); ++k) {
        if (kept[k])
            continue;
        const qsizetype at = zPlaceOf(names[k]);
        if (at < qsizetype(m_files.size()) && m_files[size_t(at)].name == names[k])
            m_files.erase(m_files.begin() + at);
    }
    return std::move(batch.passed);
}

std::vector<Found> NoteIndex::zSearch(const std::vector<QByteArray> &words, const std::vector<Found> *within) const
{
    std::vector<Found> found;
    // No words find nothing, rather than every note.
    if (words.empty())
        return found;
    const auto test = [&](qsizetype at) {
        const IndexedFile &f = m_files[size_t(at)];
        if (!f.isNote)
            return;
        const char *text = f.folded.constData();
        int inTitle = 0;
        for (const QByteArray &w : words) {
            const void *hit = ::memmem(text, size_t(f.folded.size()), w.constData(), size_t(w.size()));
            if (!hit)
                return;
            // The title comes first: a word it holds is found there first.
            if (static_cast<const char *>(hit) - text < f.titleEnd)
                ++inTitle;
        }
        found.push_back({at, inTitle});
    };
    // The places in within are used unchecked, so no zReadAll or zReread may have come between.
    // Notes outside it are not looked at, even if they hold the words.
    if (within) {
        for (const Found &f : *within)
            test(f.at);
    } else {
        for (qsizetype at = 0; at < qsizetype(m_files.size()); ++at)
            test(at);
    }
    // Places 1, 3 and 5 with 1, 1 and 2 title words come out as 5, 1, 3.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.wcTitleWords != b.wcTitleWords ? a.wcTitleWords > b.wcTitleWords : a.at < b.at;
    });
    return found;
}

} // namespace collection
