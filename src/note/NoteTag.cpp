// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteTag.h"

#include "common/WordList.h"

namespace {
// Builds the note tag's text and turns note numbers into names and back, as "12" into "Note12".
const QString kNamePrefix = QStringLiteral("Note");
}

QString zTagWordSafe(const QString &strWord) { return modCommon::zWordSafe(strWord); }

QString zMakeNoteTag(const QStringList &words)
{
    QStringList quoted;
    for (const QString &w : words)
        quoted << QLatin1Char('"') + w + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

QString zNoteName(const QString &strNumber) { return kNamePrefix + strNumber; }

// Cuts by length without checking the prefix; a name of four characters or fewer gives an empty
// number.
QString zNoteNumber(const QString &strName) { return strName.mid(kNamePrefix.size()); }
