#include "app/frmTool.h"

void frmTool::mnuPopOpen_Click() {}
void frmTool::mnuPopOpenAll_Click() {}
void frmTool::mnuPopOpenDate_Click() {}
void frmTool::zOpenDateNotes(const QString &, qint16) {}
void frmTool::mnuPopSaveConfirm_Click() {}
void frmTool::mnuPopSaveNoConfirm_Click() {}
void frmTool::mnuPopClose_Click() {}
void frmTool::mnuPopCascade_Click() {}
void frmTool::mnuPopMini_Click() {}
void frmTool::mnuPopNormal_Click() {}
void frmTool::mnuPopDel_Click() {}
void frmTool::zShowList() {}
void frmTool::zShowHistory() {}
