// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/Captions.h"

#include "common/Files.h"
#include "common/Separators.h"
#include <QCoreApplication>

using modCommon::kSpace;
using modCommon::zGetFileFromPath;

namespace {
// Builds the captions of a note window by joining number, title and file name, with nothing kept
// between calls. The forms differ in where they trim and in which test drops the dash, so they
// cannot simply be merged.
const QString kDash = QStringLiteral(" - ");
// Looked up at each use: made once, it would be made before the language is chosen.
QString zSavedMark() { return QCoreApplication::translate("Captions", " - Saved"); }
}

QString zNewNoteCaption(const QString &strNumber) { return strNumber; }

QString zOpenedNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath)
{
    const QString title = strTitle.trimmed();
    return strNumber + kSpace + (title.isEmpty() ? QString() : title + kDash) +
           zGetFileFromPath(strFilePath).trimmed() + zSavedMark();
}

QString zSavedNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath)
{
    // Only the test trims: with number 3 and file a.sav, a title of one space is kept and just the
    // dash goes.
    return strNumber + kSpace + strTitle + (strTitle.trimmed().isEmpty() ? QString() : kDash) +
           zGetFileFromPath(strFilePath) + zSavedMark();
}

QString zUnsavedNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath)
{
    // A title of spaces only is not empty here, so it keeps its dash.
    return strNumber + kSpace + (strTitle.isEmpty() ? QString() : strTitle + kDash) + zGetFileFromPath(strFilePath);
}

QString zTitledNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath)
{
    // Trimmed after joining, so an empty title with file a.sav leaves "- a.sav".
    const QString shown = strFilePath.isEmpty() ? strTitle : strTitle + kDash + zGetFileFromPath(strFilePath);
    return strNumber + kSpace + shown.trimmed();
}

QString zRecoveredNoteCaption(const QString &strNumber, const QString &strTitle, const QString &strFilePath)
{
    // A recovered note has changes its file lacks, so it gets no saved mark.
    if (!strFilePath.isEmpty())
        return zUnsavedNoteCaption(strNumber, strTitle, strFilePath);
    const QString title = strTitle.trimmed();
    return title.isEmpty() ? zNewNoteCaption(strNumber) : strNumber + kSpace + title;
}
