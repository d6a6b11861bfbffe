#include "app/frmTool.h"

// The About window is not built yet.
void frmTool::zShowAbout() {}
