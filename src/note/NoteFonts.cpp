#include "app/frmTool.h"
#include "common/Convert.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Services.h"

using namespace modCommon;

namespace {
constexpr int kScreenFonts = 1;

} // namespace

void frmNote::zTakeDefaultFont()
{
    // The size goes both before and after the name.
    const FontBatch batch(*this);
    setFontSize(wFontSize);
    setFontName(strFontName);
    setFontSize(wFontSize);
    setFontBold(wFontBold != 0);
    setFontItalic(wFontItalic != 0);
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

void frmTool::mnuPopCusFont_Click()
{
    zIgnoreFailure([this] {
        CMDlg1.setFlags(kScreenFonts);
        CMDlg1.setCancelError(true);
        CMDlg1.setFontName(strFontName);
        CMDlg1.setFontSize(wFontSize);
        CMDlg1.setFontBold(wFontBold != 0);
        CMDlg1.setFontItalic(wFontItalic != 0);
        CMDlg1.ShowFont();
        const bool anyNote = zCountNotes() > 0;
        strFontName = CMDlg1.FontName();
        wFontSize = zCInt(double(CMDlg1.FontSize()));
        wFontBold = zFlag(CMDlg1.FontBold());
        wFontItalic = zFlag(CMDlg1.FontItalic());
        zWriteSettings({{SettingKey::FontName, strFontName},
                        {SettingKey::FontSize, wFontSize},
                        {SettingKey::FontBold, wFontBold},
                        {SettingKey::FontItalic, wFontItalic}});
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
