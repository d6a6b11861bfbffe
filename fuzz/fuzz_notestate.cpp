// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of a note's kept state. Whatever it reads must write out
// and read back to the same state.
#include "note/NoteState.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A file that is not there: its key is the path itself, with no file system to ask.
    const QString file = QStringLiteral("/nonexistent/a.sav");
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<note::NoteState> read = note::zReadNoteState(bytes, file);
    if (!read)
        return 0;
    const std::optional<note::NoteState> back = note::zReadNoteState(note::zWriteNoteState(file, *read), file);
    if (!back || !(*back == *read))
        std::abort();
    return 0;
}
