#include "app/frmTool.h"

// Placing the optional pictures comes with the toolbar customization; until then start-up
// and the menu entry call these and nothing happens.
void frmTool::zResetToolBar() {}
void frmTool::zAddToolIcon(const QString &, qint16) {}
void frmTool::mnuPopCusTool_Click() {}
