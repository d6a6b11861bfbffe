// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/TitleDate.h"

#include "common/Log.h"
#include "note/Captions.h"
#include "note/DateEntry.h"
#include "note/frmNote.h"
#include "platform/Failure.h"
#include <QCoreApplication>

using modCommon::zInputBox;
using modCommon::zMsgBox;

namespace note {

namespace {
constexpr qsizetype kMaxTitleLength = 30;
}

void zChangeTitle(frmNote &note)
{
    const std::optional<QString> answer =
        zInputBox(QCoreApplication::translate("TitleDate", "Enter a title less than 30 characters."),
                  QCoreApplication::translate("TitleDate", "New Title"), note.zTagWord(TagWord::Title));
    // Cancel keeps the title and the note as they were; only an empty answer given with OK clears it.
    if (!answer)
        return;
    QString title = *answer;
    if (title.size() > kMaxTitleLength) {
        zMsgBox(QCoreApplication::translate(
                    "TitleDate", "The title is greater than 30 characters... going to truncate it, dorkball."),
                platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                QCoreApplication::translate("TitleDate", "Title too long"));
        title.truncate(kMaxTitleLength);
    }
    // Every answer is a title, the empty one too; a double quote could not stand in the tag.
    title = zTagWordSafe(title);
    note.setWindowTitle(
        zTitledNoteCaption(zNoteNumber(note.zTagWord(TagWord::Name)), title, note.zTagWord(TagWord::FilePath)));
    note.zSetTagWord(TagWord::Title, title);
    note.zUnSaveNote();
}

void zChangeDateMarker(frmNote &note)
{
    try {
        const std::optional<QString> answer =
            zInputBox(zDatePrompt(QCoreApplication::translate(
                          "TitleDate", "Please enter a date to associate this note with. Dates are normally "
                                       "set for the day that the note is important for.")),
                      QCoreApplication::translate("TitleDate", "Date"), note.zTagWord(TagWord::DateMarker));
        // Cancel leaves the marker as it was, as an empty answer does.
        if (!answer)
            return;
        const QString date = zTakeDate(*answer);
        if (date.isNull())
            return;
        note.zSetTagWord(TagWord::DateMarker, zTagWordSafe(date));
        note.zUnSaveNote();
    } catch (const platform::Failure &f) {
        modCommon::zReportError(f, QStringLiteral("mnuCusDate"), modCommon::ReportBox::Shown,
                                modCommon::ReportLog::Written);
    }
}

} // namespace note
