// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmSett.h"

#include "app/ToolTray.h"
#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "platform/Autostart.h"
#include "platform/Geometry.h"

#include <QCoreApplication>

namespace {
// Each check box stands this far below the one above it, as the second below the first.
constexpr int kRowTwips = 360;
} // namespace

frmSett::frmSett(QWidget *owner) : ModalWindow(owner, kName)
{
    setWindowTitle(tr("Settings"));
    setWindowIcon(modCommon::icon(modCommon::Icon::Custom));

    CBoxToday = new QCheckBox(tr("Open today's notes on startup"), this);
    CBoxToday->setObjectName(QStringLiteral("CBoxToday"));
    platform::zSetGeometry(CBoxToday, 120, 120, 3015, 255);
    CBoxBeep = new QCheckBox(tr("Beep on daily notes"), this);
    CBoxBeep->setObjectName(QStringLiteral("CBoxBeep"));
    platform::zSetGeometry(CBoxBeep, 120, 480, 3015, 255);
    CBoxAutoSave = zAddChoice("CBoxAutoSave", tr("Save notes as I type"));
    CBoxPlaces = zAddChoice("CBoxPlaces", tr("Reopen notes where they were"));
    CBoxTray = zAddChoice("CBoxTray", tr("Show an icon in the system tray"));
    if (!ToolTray::zAvailable()) {
        CBoxTray->setEnabled(false);
        CBoxTray->setToolTip(tr("This desktop has no system tray to show the icon in."));
    }
    CBoxLogin = zAddChoice("CBoxLogin", tr("Start Lumvik when I log in"));

    // The designed window, a row taller for each check box beyond the first two, and wider by
    // what their texts lack beside them: they take that room as a text a little too long does,
    // and the first two keep their designed place and size.
    const int grown = kRowTwips * int(m_choices.size());
    int lacking = 0;
    for (const QCheckBox *box : m_choices)
        lacking = qMax(lacking, platform::zWidthLacking(box));
    platform::zSetGeometry(this, 3495, 3795, 3165 + platform::zPxToTwips(lacking), 1830 + grown);
    setFixedSize(size());
    PButDone = new QPushButton(tr("&Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    PButDone->setAutoDefault(false);
    platform::zSetGeometry(PButDone, 1800, 1320 + grown, 1215, 375);
    LUMVIK_WIRE(PButDone, &QPushButton::clicked, this, PButDone_Click);

    modCommon::zRunHandler("Form_Load", [this] { Form_Load(); });
    platform::zFitTexts(this);
}

QCheckBox *frmSett::zAddChoice(const char *strName, const QString &strCaption)
{
    auto *box = new QCheckBox(strCaption, this);
    box->setObjectName(QString::fromLatin1(strName));
    m_choices << box;
    platform::zSetGeometry(box, 120, 480 + kRowTwips * int(m_choices.size()), 3015, 255);
    return box;
}

void frmSett::Form_Load()
{
    // The settings hold the state of a check box: 1 is checked, anything else is not.
    CBoxToday->setChecked(modCommon::wOpenToday == 1);
    CBoxBeep->setChecked(modCommon::wBeepToday == 1);
    CBoxAutoSave->setChecked(modCommon::wAutoSave == 1);
    CBoxPlaces->setChecked(modCommon::wNotePlaces == 1);
    CBoxTray->setChecked(modCommon::wTrayIcon == 1);
    CBoxLogin->setChecked(platform::zStartsAtLogin());
}

void frmSett::zSaveSets()
{
    modCommon::wOpenToday = CBoxToday->isChecked() ? 1 : 0;
    modCommon::wBeepToday = CBoxBeep->isChecked() ? 1 : 0;
    modCommon::zSaveStartupChoices();
    modCommon::wAutoSave = CBoxAutoSave->isChecked() ? 1 : 0;
    modCommon::wNotePlaces = CBoxPlaces->isChecked() ? 1 : 0;
    modCommon::wTrayIcon = CBoxTray->isChecked() ? 1 : 0;
    modCommon::zSaveDesktopChoices();
    try {
        platform::zSetStartAtLogin(CBoxLogin->isChecked(), QCoreApplication::applicationFilePath());
    } catch (const platform::Failure &f) {
        // The other settings are stored; the person is told this one did not take.
        modCommon::zReportError(f, QStringLiteral("zSaveSets"), modCommon::ReportBox::Shown,
                                modCommon::ReportLog::Written);
    }
}

void frmSett::PButDone_Click()
{
    // Saving makes the shared values equal to the boxes, so the hidden window is still right when
    // shown again without another Form_Load.
    zSaveSets();
    hide();
}
