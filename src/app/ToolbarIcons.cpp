// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolbarIcons.h"

#include "app/frmIcon.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

#include <QAction>

using namespace modCommon;

namespace {
// Twips between the slots of the pictures.
constexpr int kSlot = 840;
// Lays out the toolbar window in twips, making room for up to two optional pictures between Extras
// and Exit. The reset hides both pictures and returns to the base layout; adding a picture then
// shows it, hides its menu entry, and widens the frame and window. Adding hides no picture and
// never narrows anything for a flag that went off, so a new layout has to begin with the reset.
constexpr int kFrameWidth = 2415;
constexpr int kExitLeft = 1800;
// The window's border and the frame's margin around the frame.
constexpr int kWindowOverFrame = 375;

void zShowPicture(QWidget *picture, bool shown)
{
    picture->setEnabled(shown);
    picture->setVisible(shown);
}

// The toolbar window has a fixed size; its whole width, border included, in twips.
void zSetFixedWinWidth(QWidget *w, int twips)
{
    // Qt's fixed width leaves the border out, so the border is measured and taken off the wanted
    // whole width.
    const int border = w->frameGeometry().width() - w->width();
    w->setFixedWidth(qMax(1, platform::zTwipsToPx(twips) - border));
}
} // namespace

void ToolbarIcons::zResetToolBar()
{
    frmTool &tool = m_tool;
    zShowPicture(tool.PicCustom, false);
    zShowPicture(tool.PicOpen, false);
    platform::zSetGeometry(tool.FrameTool, 120, 0, kFrameWidth, 855);
    platform::zSetGeometry(tool.PicNew, 120, 240, 540, 540);
    platform::zSetGeometry(tool.PicExtras, 960, 240, 540, 540);
    platform::zSetGeometry(tool.PicExit, kExitLeft, 240, 540, 540);
    zSetFixedWinWidth(&tool, kFrameWidth + kWindowOverFrame);
    // Brings back the menu entries that zAddToolIcon hid, as their pictures are now gone.
    for (QAction *entry : {tool.mnuPopCustom, tool.mnuSep4, tool.mnuPopOpenBase})
        entry->setVisible(true);
}

void ToolbarIcons::zAddToolIcon(const QString &strIconType, qint16 wcIcons)
{
    frmTool &tool = m_tool;
    const int extrasLeft = platform::zPxToTwips(tool.PicExtras->x());
    if (strIconType == QLatin1String("Custom")) {
        // Slot 1 is 960 + 840 = 1800, where Exit stands after a reset; Exit moves on below.
        platform::zSetGeometry(tool.PicCustom, extrasLeft + kSlot, 240, 540, 540);
        zShowPicture(tool.PicCustom, true);
        tool.mnuPopCustom->setVisible(false);
        tool.mnuSep4->setVisible(false);
    } else if (strIconType == QLatin1String("Open")) {
        platform::zSetGeometry(tool.PicOpen, extrasLeft + kSlot * wcIcons, 240, 540, 540);
        zShowPicture(tool.PicOpen, true);
        tool.mnuPopOpenBase->setVisible(false);
    }
    // Counted from the base width, not the current one, so the last call decides: pictures go in
    // with rising numbers. With two, the frame is 2415 + 1680 = 4095 wide and Exit stands at 1800
    // + 1680 = 3480.
    const int frameWidth = kFrameWidth + kSlot * wcIcons;
    platform::zSetGeometry(tool.FrameTool, platform::zPxToTwips(tool.FrameTool->x()),
                           platform::zPxToTwips(tool.FrameTool->y()), frameWidth,
                           platform::zPxToTwips(tool.FrameTool->height()));
    zSetFixedWinWidth(&tool, frameWidth + kWindowOverFrame);
    platform::zSetGeometry(tool.PicExit, kExitLeft + kSlot * wcIcons, platform::zPxToTwips(tool.PicExit->y()), 540,
                           540);
}

void ToolbarIcons::zAddOptionalIcons()
{
    // Custom takes slot 1, Open the next free one.
    qint16 wcIcons = 0;
    if (wCustomIcon == -1) {
        wcIcons = 1;
        zAddToolIcon(QStringLiteral("Custom"), 1);
    }
    // Without Custom the count is still 0, so Open becomes number 1 and leaves no gap.
    if (wOpenIcon == -1) {
        ++wcIcons;
        zAddToolIcon(QStringLiteral("Open"), wcIcons);
    }
}

void ToolbarIcons::zCustomize()
{
    // Done leaves the window loaded for the next showing; its close box unloads it.
    platform::ModalWindow::zLoad<frmIcon>(&m_tool)->zShowModal();
    zResetToolBar();
    zAddOptionalIcons();
}
