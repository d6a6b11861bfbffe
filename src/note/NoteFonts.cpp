#include "app/frmTool.h"
#include "note/frmNote.h"

void frmTool::mnuPopCusFont_Click() {}
void frmNote::mnuCusFont_Click() {}
