// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The note file: a marker line, "[HEADER] " title, "[DATESPECIFIC] " date marker,
// "[FONTDATA] " four quoted words, then the note's text; every line ends in CR LF.
namespace note {

inline const QString kMarker = QStringLiteral("[LUMVIK NOTE]");
inline const QString kOldMarker = QStringLiteral("[DABBIT! NOTE]");
inline const QString kHeader = QStringLiteral("[HEADER]");
inline const QString kDate = QStringLiteral("[DATESPECIFIC]");
inline const QString kFont = QStringLiteral("[FONTDATA]");

// The most a note file may hold, for what is read and what is written alike: reading and laying
// out a file takes several times its size in memory, and nothing the program writes may be
// refused when it is read back.
inline constexpr qint64 kMegabyte = 1024 * 1024;
inline constexpr qint64 kMaxNoteFileBytes = 16 * kMegabyte;
// Whole megabytes, rounded up: a file just over the bound does not read as within it.
inline qint64 zMegabytesUp(qint64 bytes) { return (bytes + kMegabyte - 1) / kMegabyte; }

// How a note's text becomes bytes: today's rule (zEncodeNoteBytes) for a new note, UTF-8 for a
// note opened from a file that was UTF-8 (its Latin-1 letters would otherwise come out as
// Windows-1252, and other tools would show them garbled), with the byte order mark in front
// when the file had one.
enum class Encoding { TodaysRule, Utf8, Utf8Bom };

// What a note's file was like on disk when the note last read or wrote it; a file that no longer
// matches has been changed by someone else. size -1: not known (a note never saved).
struct FileStamp {
    qint64 size = -1;
    qint64 modified = 0; // milliseconds since 1970, UTC
    QByteArray hash;     // of the content (zContentHash); empty when not known
    bool operator==(const FileStamp &) const = default;
    // The same file content as far as both know: size and time, and the hash when both have one
    // (a change that keeps size and time shows in the hash).
    bool zMatches(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified &&
               (hash.isEmpty() || other.hash.isEmpty() || hash == other.hash);
    }
};

// The hash a stamp keeps of a file's content.
QByteArray zContentHash(const QByteArray &bytes);

struct NoteContent {
    QString title; // written as it stands
    QString date;  // written as it stands
    QString fontName;
    float fontSize = 8; // written rounded half to even
    bool fontBold = false;
    bool fontItalic = false;
    QString text; // line breaks as "\n"
    Encoding encoding = Encoding::TodaysRule;
    bool operator==(const NoteContent &) const = default;
};

// The whole file as bytes, encoded by zEncodeNoteBytes. A double quote in the font name is held as
// the closing typographic quote, as the font line is a quoted word list.
// Fails with 6 when the font size does not fit a 16-bit integer.
QByteArray zEncodeNote(const NoteContent &note);

// What the reader takes from a file, before defaults are applied.
struct ReadNote {
    QString title;       // what follows the header marker, outer spaces removed
    QString date;        // value of the date line, outer spaces removed
    QString fontName;    // word 0 of the font line; empty when none
    qint16 fontSize = 0; // word 1 converted; 0 when none (a word that could not be taken reads as 0)
    QString boldText;    // word 2 as text; empty when none
    QString italicText;  // word 3 as text; empty when none
    QString text;        // line breaks as "\n"; without the line end the writer adds after the text
    Encoding encoding = Encoding::TodaysRule; // UTF-8 when the file was UTF-8 beyond plain ASCII or began with a BOM
};

// Decodes bytes: UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
QString zDecodeNoteBytes(const QByteArray &bytes);
// Encodes text: Windows-1252 when every character fits and the bytes cannot be mistaken for
// UTF-8 on reading, UTF-8 otherwise.
QByteArray zEncodeNoteBytes(const QString &text);

// The lines of a text: CR LF, a lone LF and a lone CR each end a line; a line end at the very
// end starts no new line.
QStringList zSplitLines(const QString &text);

// True when the first line of the file carries either marker anywhere in it.
bool zHasMarker(const QString &firstLine);

// The block of lines after the marker line (line 0 of lines), as the reader takes it: a header,
// a date and a font line in any order, each kind once. It ends at the first other line or the
// first kind seen before: the writer puts all three before the text, so a text that itself
// begins with "[HEADER] ..." stays text. The values are what follows each marker, outer spaces
// removed.
struct NoteBlock {
    std::optional<QString> title;
    std::optional<QString> date;
    std::optional<QString> fontList; // the four quoted words
    qsizetype end = 1;               // the first line after the block
};
NoteBlock zReadBlock(const QStringList &lines);

// Reads a note file's content (the bytes of a file whose first line carries a marker).
// Fails with 62 for an empty file and with 13 or 6 when the font size word is no 16-bit number.
ReadNote zParseNote(const QByteArray &bytes);

} // namespace note
