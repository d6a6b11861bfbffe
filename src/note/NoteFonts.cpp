#include "app/frmTool.h"
#include "note/frmNote.h"

// The font commands are not built yet.
void frmTool::mnuPopCusFont_Click() {}
void frmNote::mnuCusFont_Click() {}
