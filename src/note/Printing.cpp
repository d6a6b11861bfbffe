#include "note/frmNote.h"

// Printing is not built yet.
void frmNote::mnuFilePrint_Click() {}
