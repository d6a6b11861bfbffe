#include "note/frmNote.h"

// The title and date marker commands are not built yet.
void frmNote::mnuCusTitle_Click() {}
void frmNote::mnuCusDate_Click() {}
