#include "app/frmTool.h"

#include "app/Settings.h"
#include "common/Convert.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

using namespace modCommon;

namespace {
// The toolbar window's place: read at start-up, written at shutdown.
const char *const kBoot = "Boot";
const char *const kTop = "Top";
const char *const kLeft = "Left";

QString zReadSetting(const char *section, const char *key)
{
    return platform::services().settings->read(kSettingsApp, QString::fromLatin1(section), QString::fromLatin1(key));
}
} // namespace

void frmTool::zSaveBootPlace()
{
    // One write of the store: one lock and one synced file at every Exit.
    platform::services().settings->writeKeys(kSettingsApp, QString::fromLatin1(kBoot),
                                             {{QString::fromLatin1(kTop), QString::number(platform::zWinTop(this))},
                                              {QString::fromLatin1(kLeft), QString::number(platform::zWinLeft(this))}});
}

void frmTool::zGetSets()
{
    const QString top = zReadSetting(kBoot, kTop);
    const QString left = zReadSetting(kBoot, kLeft);
    const QString size = zReadSetting("Fonts", "Size");
    const QString name = zReadSetting("Fonts", "Name");
    const QString bold = zReadSetting("Fonts", "Bold");
    const QString italic = zReadSetting("Fonts", "Italic");
    const QString openToday = zReadSetting("Settings", "OpenToday");
    const QString beepToday = zReadSetting("Settings", "BeepToday");
    const QString custom = zReadSetting("Icons", "Custom");
    const QString open = zReadSetting("Icons", "Open");

    // The defaults come first, so a stored value that does not convert leaves the keys after
    // it at their defaults rather than at nothing.
    wFontSize = 8;
    strFontName = QStringLiteral("MS Sans Serif");
    wFontBold = wFontItalic = 0;
    wOpenToday = wBeepToday = wCustomIcon = wOpenIcon = 0;

    if (!top.isEmpty())
        platform::zSetWinTop(this, zCSng(top));
    if (!left.isEmpty())
        platform::zSetWinLeft(this, zCSng(left));
    if (!size.isEmpty())
        wFontSize = zCInt(size);
    if (!name.isEmpty())
        strFontName = name;
    if (!bold.isEmpty())
        wFontBold = zFlag(zCBool(bold));
    if (!italic.isEmpty())
        wFontItalic = zFlag(zCBool(italic));
    if (!openToday.isEmpty())
        wOpenToday = zCInt(openToday);
    if (!beepToday.isEmpty())
        wBeepToday = zCInt(beepToday);
    if (!custom.isEmpty())
        wCustomIcon = zCInt(custom);
    if (!open.isEmpty())
        wOpenIcon = zCInt(open);
}

void frmTool::mnuPopCusSet_Click() {}
