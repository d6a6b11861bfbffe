// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolTray.h"

#include "app/frmTool.h"
#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/modCommon.h"
#include "platform/Geometry.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
const QString kIconName = QStringLiteral("TrayIcon");
}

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

    using Handler = void (*)(frmTool &);
    struct Entry {
        const char *name;
        const char *caption;
        Handler run;
    };
    const Entry entries[] = {
        {"mnuTrayNew", "&New Note", [](frmTool &t) { t.PicNew_Click(); }},
        {"mnuTrayFind", "&Find Notes", [](frmTool &t) { t.mnuPopFind_Click(); }},
        {"mnuTrayOpen", "&Open Note...", [](frmTool &t) { t.mnuPopOpen_Click(); }},
        {"mnuTrayShow", "Show &Toolbar Window", [](frmTool &t) { ToolTray(t).zShowToolWindow(); }},
        {"mnuTrayExit", "E&xit", [](frmTool &t) { t.PicExit_Click(); }},
    };
    auto *menu = new QMenu(&m_tool);
    menu->setObjectName(QStringLiteral("mnuTray"));
    for (const Entry &e : entries) {
        QAction *action = menu->addAction(QString::fromLatin1(e.caption));
        action->setObjectName(QString::fromLatin1(e.name));
        modCommon::zWire(action, &QAction::triggered, tool, QByteArray(e.name) + "_Click",
                         [tool, run = e.run] { run(*tool); });
    }
    icon->setContextMenu(menu);
    return icon;
}

void ToolTray::zUpdate()
{
    const bool wanted = modCommon::wTrayIcon == 1 && zAvailable();
    QSystemTrayIcon *icon = zIcon();
    if (!wanted) {
        if (icon)
            icon->hide();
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
    const QSystemTrayIcon *icon = zIcon();
    return icon && icon->isVisible();
}

void ToolTray::zToggleToolWindow()
{
    if (m_tool.isVisible() && !m_tool.isMinimized())
        m_tool.hide();
    else
        zShowToolWindow();
}

void ToolTray::zShowToolWindow() { platform::zRestoreAndRaise(&m_tool); }
