/*
 * Gives frmNote's mnuFilePrint_Click an empty body, so calling it changes nothing.
 */
#include "note/frmNote.h"

void frmNote::mnuFilePrint_Click() {}
