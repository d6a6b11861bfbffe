// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolTray.h"

#include "app/frmTool.h"
#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
const QString kIconName = QStringLiteral("TrayIcon");
const QString kWaitName = QStringLiteral("TTrayWait");
// How often, and how many times, a tray that is not there yet is looked for.
constexpr int kWaitMs = 2000;
constexpr int kWaits = 60;
} // namespace

bool ToolTray::zAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QSystemTrayIcon *ToolTray::zIcon() const { return m_tool.findChild<QSystemTrayIcon *>(kIconName); }

QSystemTrayIcon *ToolTray::zMakeIcon()
{
    auto *icon = new QSystemTrayIcon(modCommon::icon(modCommon::Icon::Tool), &m_tool);
    icon->setObjectName(kIconName);
    icon->setToolTip(m_tool.windowTitle());
    frmTool *tool = &m_tool;
    modCommon::zWire(icon, &QSystemTrayIcon::activated, tool, "TrayIcon_Click",
                     [tool](QSystemTrayIcon::ActivationReason reason) {
                         // The second press of two quick ones comes as a double click: a click
                         // all the same, so that every click shows or hides.
                         if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                             ToolTray(*tool).zToggleToolWindow();
                     });
    icon->setContextMenu(zMakeMenu());
    return icon;
}

QMenu *ToolTray::zMakeMenu()
{
    frmTool *tool = &m_tool;
    using Handler = void (*)(frmTool &);
    struct Entry {
        const char *name;
        const char *caption;
        Handler run;
    };
    const Entry entries[] = {
        {"mnuTrayNew", QT_TRANSLATE_NOOP("ToolTray", "&New Note"), [](frmTool &t) { t.PicNew_Click(); }},
        {"mnuTrayFind", QT_TRANSLATE_NOOP("ToolTray", "&Find Notes"), [](frmTool &t) { t.mnuPopFind_Click(); }},
        {"mnuTrayOpen", QT_TRANSLATE_NOOP("ToolTray", "&Open Note..."), [](frmTool &t) { t.mnuPopOpen_Click(); }},
        {"mnuTrayShow", QT_TRANSLATE_NOOP("ToolTray", "Show &Toolbar Window"),
         [](frmTool &t) { ToolTray(t).zShowToolWindow(); }},
        {"mnuTrayExit", QT_TRANSLATE_NOOP("ToolTray", "E&xit"), [](frmTool &t) { t.PicExit_Click(); }},
    };
    auto *menu = new QMenu(&m_tool);
    menu->setObjectName(QStringLiteral("mnuTray"));
    for (const Entry &e : entries) {
        QAction *action = menu->addAction(QCoreApplication::translate("ToolTray", e.caption));
        action->setObjectName(QString::fromLatin1(e.name));
        modCommon::zWire(action, &QAction::triggered, tool, QByteArray(e.name) + "_Click",
                         [tool, run = e.run] { run(*tool); });
    }
    return menu;
}

void ToolTray::zWaitForTray()
{
    auto *wait = m_tool.findChild<QTimer *>(kWaitName);
    if (!wait) {
        wait = new QTimer(&m_tool);
        wait->setObjectName(kWaitName);
        wait->setInterval(kWaitMs);
        frmTool *tool = &m_tool;
        modCommon::zWire(wait, &QTimer::timeout, tool, "TTrayWait_Timer", [tool, wait] {
            const int waited = wait->property("waited").toInt() + 1;
            wait->setProperty("waited", waited);
            if (modCommon::wTrayIcon != 1 || zAvailable() || waited >= kWaits)
                wait->stop();
            if (zAvailable())
                ToolTray(*tool).zUpdate();
        });
    }
    wait->setProperty("waited", 0);
    wait->start();
}

void ToolTray::zUpdate()
{
    QSystemTrayIcon *icon = zIcon();
    if (modCommon::wTrayIcon != 1 || !zAvailable()) {
        if (icon)
            icon->hide();
        // At log-in the panel that holds the tray may start after the program: it is looked for
        // again for a while, and the icon shows once it is there.
        if (modCommon::wTrayIcon == 1)
            zWaitForTray();
        return;
    }
    if (!icon)
        icon = zMakeIcon();
    // With the toolbar window hidden, the last note closed is no last window: the program goes
    // on in the tray until Exit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    icon->show();
}

bool ToolTray::zShown() const
{
    // A tray that went away (its panel ended) shows nothing: the close box closes again.
    const QSystemTrayIcon *icon = zIcon();
    return icon && icon->isVisible() && zAvailable();
}

void ToolTray::zToggleToolWindow()
{
    if (m_tool.isVisible() && !m_tool.isMinimized())
        m_tool.hide();
    else
        zShowToolWindow();
}

void ToolTray::zShowToolWindow() { platform::zRestoreAndRaise(&m_tool); }
