// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/NoteFile.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <vector>

// What Find Notes searches: the note files of a folder with their titles and text folded once.
namespace collection {

// The longest note file that is read: as much as opening a note reads.
inline constexpr qsizetype kMostIndexedBytes = 16 * 1024 * 1024;

// One note file of the folder, or a ".sav" file that is none (isNote false: no marker, or one the
// reader refused), kept so that a change to it is seen.
struct IndexedFile {
    QByteArray name; // as the file system holds it
    note::FileStamp stamp;
    bool isNote = false;
    QString title;          // as the reader takes it
    QByteArray folded;      // UTF-8: the folded title, a line end, the folded text
    qsizetype titleEnd = 0; // where the folded title ends
};

// A file the index passed over, and why ("is empty", "could not be read (...)").
struct PassedOver {
    QString path;
    QString why;
};

// A note that holds every word: its place in the index and how many of the words its title holds.
struct Found {
    qsizetype at;
    int wcTitleWords;
};

class NoteIndex {
public:
    explicit NoteIndex(QString strFolder);

    const QString &folder() const { return m_folder; }
    // In file-name order.
    const std::vector<IndexedFile> &files() const { return m_files; }
    QString zPath(const IndexedFile &file) const;

    // Reads every note file of the folder, on a few threads, each file once; stop, once it turns
    // true, ends the reading early. Fails when the folder cannot be listed.
    std::vector<PassedOver> zReadAll(const std::atomic<bool> &stop);
    // Reads the named files again; those that are gone, or no regular files any more, leave the index.
    std::vector<PassedOver> zReread(const std::vector<QByteArray> &names);
    // The file of that name, or null.
    const IndexedFile *zFile(const QByteArray &name) const;

    // The notes whose title or text holds every word (UTF-8, folded as modCommon::zFoldText
    // folds, each anywhere in a word),
    // by the number of words in the title, then in file-name order. Only among `within`, when
    // given: found by an earlier search of this index as it stands.
    std::vector<Found> zSearch(const std::vector<QByteArray> &words, const std::vector<Found> *within = nullptr) const;

private:
    qsizetype zPlaceOf(const QByteArray &name) const; // where the name stands or would stand
    QString m_folder;
    std::vector<IndexedFile> m_files;
};

} // namespace collection
