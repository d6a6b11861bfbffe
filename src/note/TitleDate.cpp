#include "note/frmNote.h"

void frmNote::mnuCusTitle_Click() {}
void frmNote::mnuCusDate_Click() {}
