// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class frmNote;

namespace note {

// Saving as one types (modCommon::wAutoSave): a note with a file is saved 2 s after its last
// change, by the save Ctrl+S runs, except that it never asks (zSaveAsTyped). A change schedules
// the save on the note's TAutoSave; the 2 s are read from the services' clock.
class AutoSaver {
public:
    explicit AutoSaver(frmNote &note) : m_note(note) {}
    AutoSaver(const AutoSaver &) = delete;
    AutoSaver &operator=(const AutoSaver &) = delete;

    void zSchedule();
    // TAutoSave ran out: the save, once 2 s have passed since the last change.
    void zRun();
    // The save at once; false when the note keeps changes that are not in its file.
    bool zSaveNow();

private:
    frmNote &m_note;
    std::optional<qint64> m_lastChange; // the clock's elapsedMs
    // Why the last save as typed did not happen: the same reason is logged once.
    QString m_lastWhy;
};

} // namespace note
