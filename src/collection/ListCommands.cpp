// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/ListCommands.h"

#include "collection/FolderScan.h"
#include "collection/SortedList.h"
#include "collection/frmList.h"
#include "collection/frmSaved.h"
#include "common/Boxes.h"
#include "common/Files.h"
#include "common/Log.h"
#include "common/WordList.h"
#include "common/modCommon.h"
#include "note/NoteFile.h"
#include "note/NoteOpen.h"
#include "note/OpenNotes.h"
#include "platform/Geometry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QPointer>

using namespace modCommon;
using platform::Failure;
using platform::ModalWindow;
using platform::services;

namespace collection {

namespace {

QString zActiveNoteLine(const frmNote &note)
{
    const QString title = note.zTagWord(TagWord::Title);
    QString line = note.zTagWord(TagWord::Name) + QStringLiteral("     ") +
                   (title.isEmpty() ? QCoreApplication::translate("ListCommands", "** No title on note **") : title);
    if (!note.zTagWord(TagWord::SavedMark).isEmpty())
        line += QCoreApplication::translate("ListCommands", " (Saved)");
    return line;
}

// The history line of a note file whose second line holds the header marker.
QString zHistoryLine(const QString &strPath, const QString &strHeaderLine)
{
    // The time by the name's own bytes, which QFileInfo would not find for a name that is no UTF-8.
    const QDate day = QDateTime::fromMSecsSinceEpoch(zStampOf(strPath).modified).toLocalTime().date();
    const QString date = QLocale().toString(day, QLocale::ShortFormat);
    // The title as stored, after the eight characters of the marker.
    const QString title = strHeaderLine.mid(note::kHeader.size());
    return zGetFileFromPath(strPath) + kSpace + date +
           (zTrimSpaces(title).isEmpty() ? QCoreApplication::translate("ListCommands", " - No title information")
                                         : QStringLiteral(" - ") + title);
}

void zLogPassedOver(const QString &strPath, const QString &strWhy)
{
    collection::zLogPassedOver(strPath, strWhy, QStringLiteral("the history"));
}

} // namespace

void zShowList(QWidget *owner)
{
    frmList *list = ModalWindow::zLoad<frmList>(owner);
    list->LBoxList->clear();
    int lines = 0;
    note::zWalkNotes(platform::Walk::Upward, [list, &lines](frmNote &note) {
        zAddSortedLine(list->LBoxList, zActiveNoteLine(note), note.zTagWord(TagWord::Name));
        ++lines;
    });
    if (lines == 0) {
        zMsgBox(QCoreApplication::translate("ListCommands", "There are no active notes."), platform::MsgButtons::OkOnly,
                platform::MsgIcon::None, QCoreApplication::translate("ListCommands", "No Notes"));
        zSetNoteCount(0);
        return;
    }
    // The close box unloads the window while it is shown.
    const QPointer<frmList> shown = list;
    list->zShowModal();
    note::zWalkNotes(platform::Walk::Upward, [](frmNote &note) {
        if (note.zTagWord(TagWord::Name) != strListPick)
            return;
        platform::zRestoreAndRaise(&note, platform::Restore::ToNormal);
    });
    strListPick.clear();
    if (shown)
        shown->LBoxList->clear();
}

void zShowHistory(QWidget *owner, const note::NextNote &next)
{
    frmSaved *saved = ModalWindow::zLoad<frmSaved>(owner);
    saved->LBoxHistory->clear();
    const QString folder = services().programFolder;
    int noteFiles = 0;
    try {
        for (const ScannedFile &file : zScanNoteFolder(folder, 2)) {
            // One file that cannot be read, or that ends too early or runs on too long, costs the
            // history no other note; one that cannot be read is said as the date scan says it.
            if (file.failure != 0) {
                zOpenFailureMessage(file.path, Failure(file.failure, file.reason));
                continue;
            }
            if (file.lines.isEmpty()) {
                zLogPassedOver(file.path, file.cutOff ? zCutOffWhy() : QStringLiteral("is empty"));
                continue;
            }
            if (!note::zHasMarker(file.lines.at(0)))
                continue;
            if (file.lines.size() < 2) {
                zLogPassedOver(file.path, file.cutOff ? zCutOffWhy() : QStringLiteral("holds only its marker line"));
                continue;
            }
            ++noteFiles;
            if (file.lines.at(1).contains(note::kHeader))
                zAddSortedLine(saved->LBoxHistory, zHistoryLine(file.path, file.lines.at(1)),
                               zGetFileFromPath(file.path));
        }
    } catch (const Failure &f) {
        saved->LBoxHistory->clear();
        zReportError(f, QStringLiteral("zShowHistory"), ReportBox::Shown, ReportLog::Written);
        return;
    }
    if (noteFiles == 0) {
        zMsgBox(QCoreApplication::translate("ListCommands", "There are no notes saved."), platform::MsgButtons::OkOnly,
                platform::MsgIcon::None, QCoreApplication::translate("ListCommands", "No Notes"));
        return;
    }
    const QPointer<frmSaved> shown = saved;
    saved->zShowModal();
    // The pick is the whole file name, so a name with spaces opens too.
    if (!strHistoryPick.isEmpty())
        note::zDoOpen(QDir(folder).filePath(strHistoryPick), next);
    strHistoryPick.clear();
    if (shown)
        shown->LBoxHistory->clear();
}

} // namespace collection
