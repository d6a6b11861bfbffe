// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmNote;

// The note's title and date marker, each asked for in an input box.
namespace note {

// The Title command: a title of at most 30 characters, shown in the caption and kept in the tag.
void zChangeTitle(frmNote &note);

// The Date Marker command: a date the note is important for, kept in the tag.
void zChangeDateMarker(frmNote &note);

} // namespace note
