// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

class frmNote;
namespace platform {
class CommonDialog;
}

// The fonts of notes: the font a note takes when it is set up, the note's Change Font command and
// the default note font command.
namespace note {

// A font as a note takes it when it is set up. A bold or italic left empty could not be read
// where it came from, and setting it fails as a type mismatch.
struct NoteFont {
    float size = 0;
    QString name;
    std::optional<bool> bold;
    std::optional<bool> italic;
};

// The default note font of modCommon.
NoteFont zDefaultFont();

// Gives the note's text area the font as one change, in the order a note takes it: size, name,
// the size once more, bold, italic. A property that cannot be set goes to failed and the next is
// set; without failed the failure passes on. Then the text, when one is given: set after the
// font, it is laid out once.
void zApplyFont(frmNote &note, const NoteFont &font, const std::function<void()> &failed = {},
                const std::optional<QString> &strThenText = std::nullopt);

// The default note font of modCommon, as a new note takes it.
void zTakeDefaultFont(frmNote &note);

// The Change Font command: the font dialog of the note's common dialog starts at the note's font,
// and the chosen font becomes the note's. Ends silently on any failure, a cancelled dialog
// included.
void zChangeNoteFont(frmNote &note);

// The default note font command: the font dialog of the given common dialog starts at the
// default note font, the chosen font becomes the default, storeFont keeps it, and when notes
// are open the user is asked whether they take it too. Ends silently on any failure, a
// cancelled dialog included.
void zChangeDefaultFont(platform::CommonDialog &dialog, const std::function<void()> &storeFont);

} // namespace note
