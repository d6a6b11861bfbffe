// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmNote;
namespace platform {
class PrintSurface;
}

// Printing a note: each copy a header with the note's file path and title, then its text through
// the temporary print file, broken into lines of at most 50 characters at spaces.
namespace note {

// The Print command: the print dialog of the note's common dialog, then the copies it asks for.
// Reports its own failures; a cancelled dialog ends it silently.
void zPrintNote(frmNote &note);

// Prints the lines of the temporary print file on the surface at the font size in force,
// each broken into pieces of at most 50 characters.
void zParsePrintText(platform::PrintSurface &surface);

} // namespace note
