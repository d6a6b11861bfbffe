// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>

class QMenu;
class frmNote;

// How a note stands out from the others: above every other window, and a colour of its own.
// Both are kept beside the note's file (note/NotePlaces.h), never in it.
namespace note {

enum class NoteColour { Default, Yellow, Green, Blue, Pink, Orange };

struct ColourRow {
    NoteColour colour;
    const char *word;    // as the note's state file holds it
    const char *name;    // the menu entry's name
    const char *caption; // the menu entry's caption, before translation
    QRgb rgb;            // the text area's background; unused for Default, the palette's own
};

// The colours in the order of the Colour menu. Each takes black text (4.5:1 at least).
inline constexpr std::array<ColourRow, 6> kNoteColours{{
    {NoteColour::Default, "default", "mnuCusColourDefault", QT_TRANSLATE_NOOP("frmNote", "&Default"), 0},
    {NoteColour::Yellow, "yellow", "mnuCusColourYellow", QT_TRANSLATE_NOOP("frmNote", "&Yellow"), 0xFFF7B1},
    {NoteColour::Green, "green", "mnuCusColourGreen", QT_TRANSLATE_NOOP("frmNote", "&Green"), 0xCDEFC2},
    {NoteColour::Blue, "blue", "mnuCusColourBlue", QT_TRANSLATE_NOOP("frmNote", "&Blue"), 0xC8E1F8},
    {NoteColour::Pink, "pink", "mnuCusColourPink", QT_TRANSLATE_NOOP("frmNote", "&Pink"), 0xF9CCE0},
    {NoteColour::Orange, "orange", "mnuCusColourOrange", QT_TRANSLATE_NOOP("frmNote", "&Orange"), 0xFFD8A8},
}};

const ColourRow &zColourRow(NoteColour colour);
// The colour a state file's word names; none for a word it does not know.
std::optional<NoteColour> zColourNamed(QStringView word);

// The Custom menu's "&Always on Top" (checkable) and "&Colour" with one checkable entry per
// colour, added to the menu for the note's handlers.
void zAddLookEntries(frmNote &note, QMenu &custom);

// What the note shows now, as its menu entries are checked.
bool zOnTop(const frmNote &note);
NoteColour zColour(const frmNote &note);

// The menu commands: on top as its entry is now checked, the colour picked; kept for the
// note's file at once.
void zChangeOnTop(frmNote &note);
void zChangeColour(frmNote &note, NoteColour colour);

// Keeps the note above other windows or lets it go back among them (on X11 the window manager's
// _NET_WM_STATE_ABOVE), and checks the menu entry to match.
void zSetOnTop(frmNote &note, bool onTop);
// The text area's background in the colour, its text black whatever the palette; Default gives
// back the palette's own. The menu entry of the colour is checked.
void zSetColour(frmNote &note, NoteColour colour);

} // namespace note
