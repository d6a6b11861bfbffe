/*
 * Gives frmTool an empty zShowAbout: calling it does nothing at all.
 */
#include "app/frmTool.h"

void frmTool::zShowAbout() {}
