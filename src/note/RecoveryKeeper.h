// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class frmNote;

namespace note {

// The recovery copy one open note keeps. A change schedules it on the note's TRecovery; when
// typing has stopped for a second, and at the latest 5 s after the first change the copy does
// not hold, zKeep writes the copy of a note with changes that are not in its file, or removes the
// copy of one that has none. The 5 s are read from the services' clock.
class RecoveryKeeper {
public:
    explicit RecoveryKeeper(frmNote &note) : m_note(note) {}
    RecoveryKeeper(const RecoveryKeeper &) = delete;
    RecoveryKeeper &operator=(const RecoveryKeeper &) = delete;

    void zSchedule();
    void zKeep();
    // Removes the note's copy: after a save, and when the note closes.
    void zDrop();
    // The copy kept up to date; empty while there is none.
    QString zFile() const { return m_file; }
    // A note brought back from a copy goes on keeping that copy.
    void zAdopt(const QString &strFile) { m_file = strFile; }

private:
    frmNote &m_note;
    QString m_file;
    bool m_saidTooLarge = false;         // the box that the note is too large for a copy came once
    std::optional<qint64> m_unkeptSince; // the clock's elapsedMs at the first change not in the copy
};

} // namespace note
