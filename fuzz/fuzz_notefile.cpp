// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the note file reader. Whatever it reads must write out and read
// back to the same title, date marker and text.
#include "FuzzInput.h"

#include "note/NoteFile.h"
#include "platform/Failure.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = zFuzzBytes(data, size);
    note::ReadNote read;
    try {
        read = note::zParseNote(bytes);
    } catch (const platform::Failure &) {
        return 0;
    }
    note::NoteContent again;
    again.title = read.title;
    again.date = read.date;
    again.fontName = QStringLiteral("Sans");
    again.text = read.text;
    const note::ReadNote back = note::zParseNote(note::zEncodeNote(again));
    if (back.title != read.title || back.date != read.date || back.text != read.text)
        std::abort();
    return 0;
}
