// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/frmList.h"

#include "collection/SortedList.h"
#include "common/Handlers.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

frmList::frmList(QWidget *owner) : ModalWindow(owner, kName)
{
    // No caption. For an empty one Qt gives the window manager the program's name instead.
    setWindowTitle(QStringLiteral(" "));
    platform::zSetGeometry(this, 2190, 2490, 2985, 2565);
    setFixedSize(size());
    LBoxList = new QListWidget(this);
    LBoxList->setObjectName(QStringLiteral("LBoxList"));
    // The window has no caption to name it and the list no label.
    setAccessibleName(tr("Active notes"));
    LBoxList->setAccessibleName(tr("Active notes"));
    platform::zSetGeometry(LBoxList, 0, 0, 3015, 2595);
    // Only a double-click on a line is a pick; one on no line does nothing.
    modCommon::zWire(LBoxList, &QListWidget::itemDoubleClicked, this, "LBoxList_DblClick",
                     [this](QListWidgetItem *item) { LBoxList_DblClick(item); });
    platform::zFitTexts(this);
}

void frmList::LBoxList_DblClick(QListWidgetItem *item)
{
    modCommon::strListPick = collection::zLinePick(item);
    hide();
}
