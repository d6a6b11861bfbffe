#include "app/frmTool.h"

void frmTool::zResetToolBar() {}
void frmTool::zAddToolIcon(const QString &, qint16) {}
void frmTool::mnuPopCusTool_Click() {}
