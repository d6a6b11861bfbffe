// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmIcon.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

#include <QAction>

using namespace modCommon;

namespace {
// Twips between the slots of the pictures.
constexpr int kSlot = 840;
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
    const int border = w->frameGeometry().width() - w->width();
    w->setFixedWidth(qMax(1, platform::zTwipsToPx(twips) - border));
}
} // namespace

void frmTool::zResetToolBar()
{
    zShowPicture(PicCustom, false);
    zShowPicture(PicOpen, false);
    platform::zSetGeometry(FrameTool, 120, 0, kFrameWidth, 855);
    platform::zSetGeometry(PicNew, 120, 240, 540, 540);
    platform::zSetGeometry(PicExtras, 960, 240, 540, 540);
    platform::zSetGeometry(PicExit, kExitLeft, 240, 540, 540);
    zSetFixedWinWidth(this, kFrameWidth + kWindowOverFrame);
    for (QAction *entry : {mnuPopCustom, mnuSep4, mnuPopOpenBase})
        entry->setVisible(true);
}

void frmTool::zAddToolIcon(const QString &strIconType, qint16 wcIcons)
{
    const int extrasLeft = platform::zPxToTwips(PicExtras->x());
    if (strIconType == QLatin1String("Custom")) {
        platform::zSetGeometry(PicCustom, extrasLeft + kSlot, 240, 540, 540);
        zShowPicture(PicCustom, true);
        mnuPopCustom->setVisible(false);
        mnuSep4->setVisible(false);
    } else if (strIconType == QLatin1String("Open")) {
        platform::zSetGeometry(PicOpen, extrasLeft + kSlot * wcIcons, 240, 540, 540);
        zShowPicture(PicOpen, true);
        mnuPopOpenBase->setVisible(false);
    }
    const int frameWidth = kFrameWidth + kSlot * wcIcons;
    platform::zSetGeometry(FrameTool, platform::zPxToTwips(FrameTool->x()), platform::zPxToTwips(FrameTool->y()),
                           frameWidth, platform::zPxToTwips(FrameTool->height()));
    zSetFixedWinWidth(this, frameWidth + kWindowOverFrame);
    platform::zSetGeometry(PicExit, kExitLeft + kSlot * wcIcons, platform::zPxToTwips(PicExit->y()), 540, 540);
}

void frmTool::zAddOptionalIcons()
{
    // Custom takes slot 1, Open the next free one.
    qint16 wcIcons = 0;
    if (wCustomIcon == -1) {
        wcIcons = 1;
        zAddToolIcon(QStringLiteral("Custom"), 1);
    }
    if (wOpenIcon == -1) {
        ++wcIcons;
        zAddToolIcon(QStringLiteral("Open"), wcIcons);
    }
}

void frmTool::mnuPopCusTool_Click()
{
    // Done leaves the window loaded for the next showing; its close box unloads it.
    platform::ModalWindow::zLoad<frmIcon>(this)->zShowModal();
    zResetToolBar();
    zAddOptionalIcons();
}
