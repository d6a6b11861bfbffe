// SPDX-License-Identifier: GPL-3.0-or-later
// Note files written out byte by byte for the tests to read.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <optional>

// Note files for tests to read, written out here line by line rather than by the program's own
// writer, which tst_notefile pins byte for byte: the marker line, "[HEADER] " and the title,
// "[DATESPECIFIC] " and the date marker, "[FONTDATA] " and four quoted words, then the text.
// Every line ends in CR LF.
namespace notebytes {

inline const QByteArray kMarker = "[LUMVIK NOTE]";
inline const QByteArray kMarkerLine = kMarker + "\r\n";

// The four words of a font line: name, size, bold, italic.
inline QByteArray zFontWords(const QByteArray &name, const QByteArray &size, bool bold = false, bool italic = false)
{
    const auto word = [](const QByteArray &w) { return '"' + w + '"'; };
    const auto yesNo = [](bool b) { return QByteArray(b ? "True" : "False"); };
    return word(name) + ' ' + word(size) + ' ' + word(yesNo(bold)) + ' ' + word(yesNo(italic));
}

// A line left out (nullopt) is not written at all, as in a file from elsewhere.
struct Note {
    QByteArray firstLine = kMarkerLine; // with its line end
    std::optional<QByteArray> title = QByteArray();
    std::optional<QByteArray> date = QByteArray();
    std::optional<QByteArray> font = zFontWords("MS Sans Serif", "8"); // a new note's font
    QByteArrayList text = {};                                          // its lines
};

// The lines before the text.
inline QByteArray zNoteHead(const Note &note = {})
{
    QByteArray bytes = note.firstLine;
    if (note.title)
        bytes += "[HEADER] " + *note.title + "\r\n";
    if (note.date)
        bytes += "[DATESPECIFIC] " + *note.date + "\r\n";
    if (note.font)
        bytes += "[FONTDATA] " + *note.font + "\r\n";
    return bytes;
}

// The whole file.
inline QByteArray zNoteFile(const Note &note)
{
    QByteArray bytes = zNoteHead(note);
    for (const QByteArray &line : note.text)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace notebytes
