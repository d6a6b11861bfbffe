// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmSett.h"

#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

namespace {
// The step from one check box to the next, in twips.
constexpr int kRow = 360;
} // namespace

frmSett::frmSett(QWidget *owner) : ModalWindow(owner, kName)
{
    setWindowTitle(QStringLiteral("Settings"));
    setWindowIcon(modCommon::icon(modCommon::Icon::Custom));
    // The designed window, grown by a row for each choice beyond the start-up two.
    platform::zSetGeometry(this, 3495, 3795, 3165, 1830 + kRow);
    setFixedSize(size());

    CBoxToday = new QCheckBox(QStringLiteral("Open today's notes on startup"), this);
    CBoxToday->setObjectName(QStringLiteral("CBoxToday"));
    platform::zSetGeometry(CBoxToday, 120, 120, 3015, 255);
    CBoxBeep = new QCheckBox(QStringLiteral("Beep on daily notes"), this);
    CBoxBeep->setObjectName(QStringLiteral("CBoxBeep"));
    platform::zSetGeometry(CBoxBeep, 120, 480, 3015, 255);
    CBoxAutoSave = new QCheckBox(QStringLiteral("Save notes as I type"), this);
    CBoxAutoSave->setObjectName(QStringLiteral("CBoxAutoSave"));
    platform::zSetGeometry(CBoxAutoSave, 120, 480 + kRow, 3015, 255);
    PButDone = new QPushButton(QStringLiteral("&Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    PButDone->setAutoDefault(false);
    platform::zSetGeometry(PButDone, 1800, 1320 + kRow, 1215, 375);
    LUMVIK_WIRE(PButDone, &QPushButton::clicked, this, PButDone_Click);

    modCommon::zRunHandler("Form_Load", [this] { Form_Load(); });
    platform::zFitTexts(this);
}

void frmSett::Form_Load()
{
    // The settings hold the state of a check box: 1 is checked, anything else is not.
    CBoxToday->setChecked(modCommon::wOpenToday == 1);
    CBoxBeep->setChecked(modCommon::wBeepToday == 1);
    CBoxAutoSave->setChecked(modCommon::wAutoSave == 1);
}

void frmSett::zSaveSets()
{
    modCommon::wOpenToday = CBoxToday->isChecked() ? 1 : 0;
    modCommon::wBeepToday = CBoxBeep->isChecked() ? 1 : 0;
    modCommon::wAutoSave = CBoxAutoSave->isChecked() ? 1 : 0;
    modCommon::zSaveStartupChoices();
}

void frmSett::PButDone_Click()
{
    zSaveSets();
    hide();
}
