// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteFonts.h"

#include "common/Convert.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Services.h"
#include <QCoreApplication>

using namespace modCommon;

namespace note {

namespace {
constexpr int kScreenFonts = 1;
} // namespace

// The shared flags are integers that count as set when nonzero. Bold and italic always hold a
// value here, so the empty-flag failure in zApplyFont cannot arise from the default font.
NoteFont zDefaultFont() { return {float(wFontSize), strFontName, wFontBold != 0, wFontItalic != 0}; }

void zApplyFont(frmNote &note, const NoteFont &font, const std::function<void()> &failed,
                const std::optional<QString> &strThenText)
{
    note.zGatherFontChanges([&note, &font, &failed] {
        // Runs one setter. Without a handler the first exception ends the sequence and the
        // remaining properties stay unset; with one, each step fails by itself. As the size is set
        // twice, a size refused both times calls the handler twice.
        const auto step = [&failed](const std::function<void()> &set) {
            if (!failed) {
                set();
                return;
            }
            try {
                set();
            } catch (const std::exception &) {
                failed();
            }
        };
        // Called inside the step, so an empty flag takes the same route as a failing setter: with
        // a handler, an empty bold is reported and italic is still tried.
        const auto flag = [](const std::optional<bool> &value) {
            if (!value)
                throw platform::makeFailure(platform::err::TypeMismatch);
            return *value;
        };
        // The size goes both before and after the name.
        step([&] { note.setFontSize(font.size); });
        step([&] { note.setFontName(font.name); });
        step([&] { note.setFontSize(font.size); });
        step([&] { note.setFontBold(flag(font.bold)); });
        step([&] { note.setFontItalic(flag(font.italic)); });
    });
    // An empty optional leaves the text alone, whereas one holding an empty string sets the text
    // to empty.
    if (strThenText)
        note.setText(*strThenText);
}

void zTakeDefaultFont(frmNote &note) { zApplyFont(note, zDefaultFont()); }

void zChangeNoteFont(frmNote &note)
{
    zIgnoreFailure([&note] {
        platform::CommonDialog &dialog = note.CMDlg1;
        dialog.setFlags(kScreenFonts);
        // A cancel has to raise out of ShowFont, or the lines after it would run and mark the note
        // unsaved though nothing was chosen.
        dialog.setCancelError(true);
        dialog.setFontName(note.FontName());
        dialog.setFontSize(note.FontSize());
        dialog.setFontBold(note.FontBold());
        dialog.setFontItalic(note.FontItalic());
        dialog.ShowFont();
        note.setFontName(dialog.FontName());
        note.setFontSize(dialog.FontSize());
        note.setFontBold(dialog.FontBold());
        note.setFontItalic(dialog.FontItalic());
        note.zUnSaveNote();
    });
}

void zChangeDefaultFont(platform::CommonDialog &dialog, const std::function<void()> &storeFont)
{
    zIgnoreFailure([&dialog, &storeFont] {
        dialog.setFlags(kScreenFonts);
        dialog.setCancelError(true);
        dialog.setFontName(strFontName);
        dialog.setFontSize(wFontSize);
        dialog.setFontBold(wFontBold != 0);
        dialog.setFontItalic(wFontItalic != 0);
        dialog.ShowFont();
        const bool anyNote = zCountNotes() > 0;
        strFontName = dialog.FontName();
        wFontSize = zCInt(double(dialog.FontSize()));
        wFontBold = zFlag(dialog.FontBold());
        wFontItalic = zFlag(dialog.FontItalic());
        // Comes before the question, so the new default is stored even when the open notes keep
        // their fonts.
        storeFont();
        if (!anyNote)
            return;
        if (zMsgBox(QCoreApplication::translate(
                        "NoteFonts", "Would you like to change all the current notes to reflect the font changes?"),
                    platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                    QCoreApplication::translate("NoteFonts", "Change current?")) != platform::MsgAnswer::Yes)
            return;
        // Each note's file still holds its former font, so the note is marked unsaved after taking
        // the new one.
        zWalkNotes(platform::Walk::Upward, [](frmNote &note) {
            zTakeDefaultFont(note);
            note.zUnSaveNote();
        });
    });
}

} // namespace note
