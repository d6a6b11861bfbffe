// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteFonts.h"

#include "common/Convert.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Services.h"

using namespace modCommon;

namespace {
constexpr int kScreenFonts = 1;

} // namespace

frmNote::NoteFont frmNote::zDefaultFont() { return {float(wFontSize), strFontName, wFontBold != 0, wFontItalic != 0}; }

void frmNote::zApplyFont(const NoteFont &font, const std::function<void()> &failed,
                         const std::optional<QString> &strThenText)
{
    {
        const FontBatch batch(*this);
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
        const auto flag = [](const std::optional<bool> &value) {
            if (!value)
                throw platform::makeFailure(platform::err::TypeMismatch);
            return *value;
        };
        // The size goes both before and after the name.
        step([&] { setFontSize(font.size); });
        step([&] { setFontName(font.name); });
        step([&] { setFontSize(font.size); });
        step([&] { setFontBold(flag(font.bold)); });
        step([&] { setFontItalic(flag(font.italic)); });
    }
    if (strThenText)
        setText(*strThenText);
}

// The font commands end silently on any failure, a cancelled dialog included.
void frmNote::mnuCusFont_Click()
{
    zIgnoreFailure([this] {
        CMDlg1.setFlags(kScreenFonts);
        CMDlg1.setCancelError(true);
        CMDlg1.setFontName(FontName());
        CMDlg1.setFontSize(FontSize());
        CMDlg1.setFontBold(FontBold());
        CMDlg1.setFontItalic(FontItalic());
        CMDlg1.ShowFont();
        setFontName(CMDlg1.FontName());
        setFontSize(CMDlg1.FontSize());
        setFontBold(CMDlg1.FontBold());
        setFontItalic(CMDlg1.FontItalic());
        zUnSaveNote();
    });
}

namespace note {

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
        const bool anyNote = note::zCountNotes() > 0;
        strFontName = dialog.FontName();
        wFontSize = zCInt(double(dialog.FontSize()));
        wFontBold = zFlag(dialog.FontBold());
        wFontItalic = zFlag(dialog.FontItalic());
        storeFont();
        if (!anyNote)
            return;
        if (zMsgBox(QStringLiteral("Would you like to change all the current notes to reflect the font changes?"),
                    platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                    QStringLiteral("Change current?")) != platform::MsgAnswer::Yes)
            return;
        zWalkNotes(platform::Walk::Upward, [](frmNote &note) {
            note.zTakeDefaultFont();
            note.zUnSaveNote();
        });
    });
}

} // namespace note
