// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QSystemTrayIcon;
class frmTool;

// The program's icon in the system tray, while the settings window's "Show an icon in the
// system tray" is on (wTrayIcon 1) and the desktop has a tray. A click on it hides the toolbar
// window or brings it back; its menu holds the commands a person reaches for without it. While
// it shows, the toolbar window's close box only hides the window.
class ToolTray {
public:
    explicit ToolTray(frmTool &tool) : m_tool(tool) {}

    // Whether the desktop has a system tray to show the icon in.
    static bool zAvailable();
    // Shows the icon, or takes it away, as the setting and the desktop say; a tray that is not
    // there yet is waited for.
    void zUpdate();
    // Whether the icon shows: the close box then hides the toolbar window.
    bool zShown() const;
    // A click on the icon: a shown toolbar window hides, a hidden or minimized one comes back
    // and takes the keyboard.
    void zToggleToolWindow();
    // "Show Toolbar Window": the toolbar window back in front, with the keyboard.
    void zShowToolWindow();
    // The icon's menu, a child of the toolbar window: made apart from the icon, so that it can
    // be looked at where the desktop has no tray.
    QMenu *zMakeMenu();

private:
    // The icon, a child of the toolbar window; null until first shown.
    QSystemTrayIcon *zIcon() const;
    QSystemTrayIcon *zMakeIcon();
    // Looks for the tray every 2 s for two minutes (TTrayWait, a child of the toolbar window),
    // and shows the icon once it is there.
    void zWaitForTray();

    frmTool &m_tool;
};
