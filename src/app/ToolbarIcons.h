// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class frmTool;

// The toolbar window's optional pictures, Custom and Open: where they stand, how wide the frame
// and the window grow for them, and the Extras entries they stand in for.
class ToolbarIcons {
public:
    explicit ToolbarIcons(frmTool &tool) : m_tool(tool) {}

    // Takes both optional pictures off the toolbar and restores the fixed layout.
    void zResetToolBar();
    // Places the optional picture "Custom" or "Open" as picture number wcIcons (1 or 2).
    void zAddToolIcon(const QString &strIconType, qint16 wcIcons);
    // Puts the optional pictures the flags ask for on the toolbar: Custom first, Open in the next
    // free slot.
    void zAddOptionalIcons();
    // Shows the customization window, then lays the toolbar out as its flags now say.
    void zCustomize();

private:
    frmTool &m_tool;
};
