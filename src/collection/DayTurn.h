// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/NewNote.h"

#include <QDate>
#include <QObject>
#include <QSet>

// The notes of a new day while the program runs: when the local date changes (midnight, a
// resume from suspend, the clock set), the date scan of start-up runs for the new date, once
// for each date, when "Open today's notes on startup" is on at that moment.
namespace collection {

class DayTurn : public QObject {
    Q_OBJECT
public:
    // started: the date start-up looked at, whatever the setting; its notes are not opened again.
    DayTurn(const QDate &started, const note::NextNote &next, QObject *parent);
    ~DayTurn() override;

    // Looks at the clock: a date not seen before gets its scan. Then waits for the next midnight.
    void zCheckDate();

private:
    void zWaitForMidnight();
    note::NextNote m_next;
    QDate m_today;
    QSet<QDate> m_seen;
};

} // namespace collection
