/*
 * Gives these menu handlers and two show functions of frmTool empty bodies, so calling them does
 * nothing.
 */
#include "app/frmTool.h"

void frmTool::mnuPopSaveConfirm_Click() {}
void frmTool::mnuPopSaveNoConfirm_Click() {}
void frmTool::mnuPopClose_Click() {}
void frmTool::mnuPopCascade_Click() {}
void frmTool::mnuPopMini_Click() {}
void frmTool::mnuPopNormal_Click() {}
void frmTool::mnuPopDel_Click() {}
void frmTool::zShowList() {}
void frmTool::zShowHistory() {}
