// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmTool.h"

#include "common/Settings.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

#include <optional>

using namespace modCommon;

// Carries the toolbar window's place and the program's settings between the settings store and the
// running copy. Loading moves the window by stored top and left, each only if the store holds it,
// and copies the other values into shared variables, among them the icon flags that ToolbarIcons
// reads. Saving goes the other way for the place alone.
void frmTool::zGetSets()
{
    const StoredSettings stored = StoredSettings::zRead(*platform::services().settings);
    if (const std::optional<float> twips = stored.place(SettingKey::BootTop))
        platform::zSetWinTop(this, *twips);
    if (const std::optional<float> twips = stored.place(SettingKey::BootLeft))
        platform::zSetWinLeft(this, *twips);
    wFontSize = stored.number(SettingKey::FontSize);
    strFontName = stored.text(SettingKey::FontName);
    wFontBold = stored.number(SettingKey::FontBold);
    wFontItalic = stored.number(SettingKey::FontItalic);
    wOpenToday = stored.number(SettingKey::OpenToday);
    wBeepToday = stored.number(SettingKey::BeepToday);
    wCustomIcon = stored.number(SettingKey::IconCustom);
    wOpenIcon = stored.number(SettingKey::IconOpen);
}

void frmTool::zSaveBootPlace()
{
    const auto top = float(platform::zWinTop(this));
    const auto left = float(platform::zWinLeft(this));
    // Writing the store syncs its file to disk: an Exit where the window has not moved skips it.
    const StoredSettings stored =
        StoredSettings::zRead(*platform::services().settings, {SettingKey::BootTop, SettingKey::BootLeft});
    // A place that was never stored is an empty optional, which equals no number, so the first
    // save goes through to the write.
    if (stored.place(SettingKey::BootTop) == top && stored.place(SettingKey::BootLeft) == left)
        return;
    zWriteSettings({{SettingKey::BootTop, top}, {SettingKey::BootLeft, left}});
}
