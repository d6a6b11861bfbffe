#include "app/frmTool.h"

#include "common/Convert.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

using namespace modCommon;

void frmTool::zGetSets()
{
    platform::SettingsStore &store = *platform::services().settings;
    const auto read = [&store](const char *section, const char *key) {
        return store.read(QStringLiteral("Dabbit"), QString::fromLatin1(section), QString::fromLatin1(key));
    };
    const QString top = read("Boot", "Top");
    const QString left = read("Boot", "Left");
    const QString size = read("Fonts", "Size");
    const QString name = read("Fonts", "Name");
    const QString bold = read("Fonts", "Bold");
    const QString italic = read("Fonts", "Italic");
    const QString openToday = read("Settings", "OpenToday");
    const QString beepToday = read("Settings", "BeepToday");
    const QString custom = read("Icons", "Custom");
    const QString open = read("Icons", "Open");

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

// The settings window comes with its own piece of work; until then the entry does nothing.
void frmTool::mnuPopCusSet_Click() {}
