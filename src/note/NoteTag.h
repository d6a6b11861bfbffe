// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The five words of the note tag, in their order: "name" "title" "file path" "saved mark" "date marker".
enum class TagWord : qint16 { Name = 0, Title = 1, FilePath = 2, SavedMark = 3, DateMarker = 4 };
inline constexpr qint16 kTagWordCount = 5;

// The saved mark of a note that is saved.
inline const QString kSavedMark = QStringLiteral("Saved");

// A word as the note tag can hold it: modCommon::zWordSafe.
QString zTagWordSafe(const QString &strWord);

// The tag text of the five words: name, title, file path, saved mark, date marker.
QString zMakeNoteTag(const QStringList &words);

// The note name of a note number: "Note" followed by the number.
QString zNoteName(const QString &strNumber);
// The note number of a note name: the name from its fifth character on.
QString zNoteNumber(const QString &strName);
