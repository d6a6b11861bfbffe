// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteLook.h"

#include "common/Handlers.h"
#include "note/NotePlaces.h"
#include "note/frmNote.h"

#include <QActionGroup>
#include <QMenu>
#include <QPalette>
#include <QWindow>

namespace note {

// A value without a row gets the first one, Default, so callers always have a row to read.
const ColourRow &zColourRow(NoteColour colour)
{
    for (const ColourRow &row : kNoteColours)
        if (row.colour == colour)
            return row;
    return kNoteColours.front();
}

// The match is exact, case included: "yellow" gives Yellow, "Yellow" gives none.
std::optional<NoteColour> zColourNamed(QStringView word)
{
    for (const ColourRow &row : kNoteColours)
        if (word == QLatin1String(row.word))
            return row.colour;
    return std::nullopt;
}

namespace {

// Finds the entry by the object name that zAddLookEntries took from the same row. Null until that
// menu exists, which the callers allow for.
QAction *zColourEntry(const frmNote &note, NoteColour colour)
{
    QMenu *colours = note.mnuCusColour ? note.mnuCusColour->menu() : nullptr;
    return colours ? colours->findChild<QAction *>(QString::fromLatin1(zColourRow(colour).name)) : nullptr;
}

} // namespace

void zAddLookEntries(frmNote &note, QMenu &custom)
{
    note.mnuCusOnTop = custom.addAction(frmNote::tr("&Always on Top"));
    note.mnuCusOnTop->setObjectName(QStringLiteral("mnuCusOnTop"));
    note.mnuCusOnTop->setCheckable(true);
    // Wired to triggered, which setChecked() does not emit, so zSetOnTop can check the entry
    // without starting the command again.
    modCommon::zWire(note.mnuCusOnTop, &QAction::triggered, &note, "mnuCusOnTop_Click",
                     [&note] { note.mnuCusOnTop_Click(); });

    auto *colours = new QMenu(frmNote::tr("&Colour"), &custom);
    colours->setObjectName(QStringLiteral("mnuCusColour"));
    note.mnuCusColour = custom.addMenu(colours);
    note.mnuCusColour->setObjectName(QStringLiteral("mnuCusColour"));
    // The group is exclusive by default: checking one colour unchecks the others, which zSetColour
    // relies on and which lets zColour stop at the first checked entry.
    auto *group = new QActionGroup(colours);
    for (const ColourRow &row : kNoteColours) {
        QAction *entry = colours->addAction(frmNote::tr(row.caption));
        entry->setObjectName(QString::fromLatin1(row.name));
        entry->setCheckable(true);
        entry->setChecked(row.colour == NoteColour::Default);
        group->addAction(entry);
        modCommon::zWire(entry, &QAction::triggered, &note, "mnuCusColour_Click",
                         [&note, colour = row.colour] { note.mnuCusColour_Click(colour); });
    }
}

bool zOnTop(const frmNote &note) { return note.mnuCusOnTop && note.mnuCusOnTop->isChecked(); }

NoteColour zColour(const frmNote &note)
{
    for (const ColourRow &row : kNoteColours)
        if (const QAction *entry = zColourEntry(note, row.colour); entry && entry->isChecked())
            return row.colour;
    return NoteColour::Default;
}

void zChangeOnTop(frmNote &note)
{
    // Qt flips a checkable entry before it emits triggered, so the check already holds the wanted
    // state.
    zSetOnTop(note, note.mnuCusOnTop->isChecked());
    zKeepState(note);
}

void zChangeColour(frmNote &note, NoteColour colour)
{
    zSetColour(note, colour);
    zKeepState(note);
}

void zSetOnTop(frmNote &note, bool onTop)
{
    if (note.mnuCusOnTop)
        note.mnuCusOnTop->setChecked(onTop);
    const Qt::WindowFlags flags = note.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == note.windowFlags())
        return;
    if (QWindow *window = note.windowHandle()) {
        // setWindowFlags() would hide the window and map it anew, which loses what the window
        // manager was told (out of the task bar) and the keyboard; the window it has takes the
        // change as it stands.
        note.overrideWindowFlags(flags);
        // overrideWindowFlags() only records the flags in the widget, so the window itself must be
        // told here. Without that record, windowFlags() would stay as it was and the comparison
        // above would misjudge the next call.
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        note.setWindowFlags(flags);
    }
}

void zSetColour(frmNote &note, NoteColour colour)
{
    if (QAction *entry = zColourEntry(note, colour))
        entry->setChecked(true);
    if (colour == NoteColour::Default) {
        // Nothing of ours left: the text area follows the palette again, a change of theme too.
        note.TName->setPalette(QPalette());
        return;
    }
    QPalette palette = note.TName->palette();
    // A palette holds its colours per group; setting Active alone would let the note fall back to
    // the theme's colours once its window is no longer the active one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // The table's values carry no alpha byte, and this QColor constructor ignores alpha:
        // 0xFFF7B1 becomes an opaque red 255, green 247, blue 177.
        palette.setColor(group, QPalette::Base, QColor(zColourRow(colour).rgb));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    note.TName->setPalette(palette);
}

} // namespace note
