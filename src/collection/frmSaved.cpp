// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/frmSaved.h"

#include "collection/SortedList.h"
#include "common/Handlers.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

#include <QResizeEvent>

namespace {
// The least outer width and height of the window, in twips.
constexpr int kLeast = 1500;
}

frmSaved::frmSaved(QWidget *owner) : ModalWindow(owner, kName)
{
    setWindowTitle(tr("Saved Notes History"));
    setSizeGripEnabled(true);
    platform::zSetGeometry(this, 3060, 3660, 4815, 2550);
    LBoxHistory = new QListWidget(this);
    LBoxHistory->setObjectName(QStringLiteral("LBoxHistory"));
    LBoxHistory->setAccessibleName(tr("Saved notes"));
    PButCancel = new QPushButton(tr("&Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));
    PButCancel->setAutoDefault(false);
    platform::zSetGeometry(PButCancel, 0, 0, 1095, 375);
    // Only a double-click on a line is a pick; one on no line does nothing.
    modCommon::zWire(LBoxHistory, &QListWidget::itemDoubleClicked, this, "LBoxHistory_DblClick",
                     [this](QListWidgetItem *item) { LBoxHistory_DblClick(item); });
    LUMVIK_WIRE(PButCancel, &QPushButton::clicked, this, PButCancel_Click);
    Form_Resize();
    m_fit = platform::zFitTexts(this);
    Form_Resize();
}

void frmSaved::LBoxHistory_DblClick(QListWidgetItem *item)
{
    modCommon::strHistoryPick = collection::zLinePick(item);
    hide();
}

void frmSaved::PButCancel_Click()
{
    modCommon::strHistoryPick.clear();
    hide();
}

void frmSaved::resizeEvent(QResizeEvent *event)
{
    ModalWindow::resizeEvent(event);
    modCommon::zRunHandler("Form_Resize", [this] { Form_Resize(); });
}

void frmSaved::Form_Resize()
{
    using namespace platform;
    if (isMinimized())
        return;
    const int width = zWinWidth(this);
    const int height = zWinHeight(this);
    // Each change comes back as a resize of its own, and that pass lays the controls out.
    if (height < kLeast) {
        zSetWinHeight(this, kLeast);
        return;
    }
    if (width < kLeast) {
        zSetWinWidth(this, kLeast);
        return;
    }
    const double across = m_fit.width();
    const double down = m_fit.height();
    const double buttonTop = height - 850 * down;
    PButCancel->move(zTwipsToPx(width - 1400 * across), zTwipsToPx(buttonTop));
    LBoxHistory->resize(zTwipsToPx(width - 100 * across), zTwipsToPx(buttonTop - 200 * down));
}
