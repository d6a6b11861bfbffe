#pragma once

#include <QString>
#include <QStringList>

// The note tag holds its words between double quotes and has no escape, so a double quote
// that comes from outside (a file, a typed title) is held as the closing typographic quote.
QString zTagWordSafe(const QString &strWord);

// The tag text of the five words: name, title, file path, saved mark, date marker.
QString zMakeNoteTag(const QStringList &words);
