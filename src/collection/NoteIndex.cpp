// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/NoteIndex.h"

#include "collection/FolderScan.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace collection {

namespace {

bool zIsAsciiWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

char16_t zAsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// What a character that is not ASCII becomes once decomposed and folded: the letters and digits
// kept, 0 for a gap; marks leave nothing. Each is worked out once for each thread: a text in
// another script is all such characters, and few different ones.
const std::u32string &zFoldedChar(char32_t cp)
{
    thread_local std::unordered_map<char32_t, std::u32string> known;
    if (const auto found = known.find(cp); found != known.end())
        return found->second;
    std::u32string parts;
    const QString one = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD).toCaseFolded();
    for (const char32_t part : one.toUcs4()) {
        switch (QChar::category(part)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: continue;
        default: parts.push_back(QChar::isLetterOrNumber(part) ? part : U'\0');
        }
    }
    return known.emplace(cp, std::move(parts)).first->second;
}

// Builds folded text: the characters kept, one space for each run of others between them.
class Folding {
public:
    Folding(QString &out, std::vector<qsizetype> *origins) : m_out(out), m_origins(origins) {}

    void zGap() { m_gap = true; }

    void zPut(char32_t cp, qsizetype from)
    {
        if (m_gap && !m_out.isEmpty())
            zAppend(u' ', from);
        m_gap = false;
        if (QChar::requiresSurrogates(cp)) {
            zAppend(QChar::highSurrogate(cp), from);
            zAppend(QChar::lowSurrogate(cp), from);
        } else {
            zAppend(char16_t(cp), from);
        }
    }

    void zTakeEach(QStringView text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                if (zIsAsciiWordChar(c))
                    zPut(zAsciiLower(c), i);
                else
                    zGap();
                ++i;
                continue;
            }
            qsizetype length = 1;
            char32_t cp = c;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                cp = QChar::surrogateToUcs4(c, text[i + 1].unicode());
                length = 2;
            }
            for (const char32_t part : zFoldedChar(cp)) {
                if (part)
                    zPut(part, i);
                else
                    zGap();
            }
            i += length;
        }
    }

private:
    void zAppend(QChar c, qsizetype from)
    {
        m_out.append(c);
        if (m_origins)
            m_origins->push_back(from);
    }

    QString &m_out;
    std::vector<qsizetype> *m_origins;
    bool m_gap = false;
};

QString zCouldNotRead(int number, const QString &strReason)
{
    return QStringLiteral("could not be read (Error %1 : %2)").arg(number).arg(strReason);
}

// What the index keeps of a file read; why is set when the file is passed over.
IndexedFile zIndexFile(const ReadNoteFile &read, QString &why)
{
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
    if (bytes.size() > kMostIndexedBytes) {
        why = QStringLiteral("holds more than %1 MB").arg(kMostIndexedBytes / (1024 * 1024));
        return file;
    }
    const QStringList first = zFirstLines(bytes, 1);
    if (first.isEmpty() || !note::zHasMarker(first.first()))
        return file;
    try {
        const note::ReadNote note = note::zParseNote(bytes);
        file.title = note.title.trimmed();
        file.folded = zFoldForIndex(file.title);
        file.titleEnd = file.folded.size();
        file.folded.append('\n');
        file.folded.append(zFoldForIndex(note.text));
        file.folded.squeeze();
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

ReadBatch zReadBatch(const QString &strFolder, const std::vector<QByteArray> *only, const std::atomic<bool> *stop)
{
    // Filled in whatever order the threads get to the files; put in order after.
    std::mutex lock;
    ReadBatch batch;
    std::vector<std::pair<size_t, PassedOver>> passed;
    zReadNoteFolder(
        strFolder, kMostIndexedBytes + 1,
        [&](const ReadNoteFile &f) {
            if (f.failure == platform::err::FileNotFound)
                return true;
            QString why;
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

QString zFoldText(QStringView text, std::vector<qsizetype> *origins)
{
    QString out;
    out.reserve(text.size());
    if (origins)
        origins->clear();
    Folding(out, origins).zTakeEach(text);
    return out;
}

QByteArray zFoldForIndex(QStringView text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return zFoldText(text).toUtf8();
    QByteArray out;
    out.reserve(text.size());
    bool gap = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!zIsAsciiWordChar(c)) {
            gap = true;
            continue;
        }
        if (gap && !out.isEmpty())
            out.append(' ');
        gap = false;
        out.append(char(zAsciiLower(c)));
    }
    return out;
}

QStringList zSearchWords(const QString &strTyped)
{
    QStringList words = zFoldText(strTyped).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

NoteIndex::NoteIndex(QString strFolder) : m_folder(std::move(strFolder)) {}

QString NoteIndex::zPath(const IndexedFile &file) const
{
    const QString prefix = m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
    return prefix + platform::zPathText(file.name);
}

std::vector<PassedOver> NoteIndex::zReadAll(const std::atomic<bool> &stop)
{
    ReadBatch batch = zReadBatch(m_folder, nullptr, &stop);
    m_files.clear();
    m_files.reserve(batch.files.size());
    for (auto &[place, file] : batch.files)
        m_files.push_back(std::move(file));
    return std::move(batch.passed);
}

qsizetype NoteIndex::zPlaceOf(const QByteArray &name) const
{
    const auto at =
        std::lower_bound(m_files.begin(), m_files.end(), name,
                         [](const IndexedFile &f, const QByteArray &n) { return zFileNameLess(f.name, n); });
    return at - m_files.begin();
}

const IndexedFile *NoteIndex::zFile(const QByteArray &name) const
{
    const qsizetype at = zPlaceOf(name);
    return at < qsizetype(m_files.size()) && m_files[size_t(at)].name == name ? &m_files[size_t(at)] : nullptr;
}

std::vector<PassedOver> NoteIndex::zReread(const std::vector<QByteArray> &names)
{
    ReadBatch batch = zReadBatch(m_folder, &names, nullptr);
    std::vector<bool> kept(names.size(), false);
    for (auto &[place, file] : batch.files) {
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
    if (within) {
        for (const Found &f : *within)
            test(f.at);
    } else {
        for (qsizetype at = 0; at < qsizetype(m_files.size()); ++at)
            test(at);
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.wcTitleWords != b.wcTitleWords ? a.wcTitleWords > b.wcTitleWords : a.at < b.at;
    });
    return found;
}

} // namespace collection
