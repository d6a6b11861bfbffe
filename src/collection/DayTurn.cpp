// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/DayTurn.h"

#include "collection/OpenCommands.h"
#include "common/Handlers.h"
#include "common/modCommon.h"
#include "note/DateEntry.h"
#include "platform/Services.h"

#include <QDateTime>

using platform::services;

namespace collection {

DayTurn::DayTurn(const QDate &started, const note::NextNote &next, QObject *parent)
    : QObject(parent), m_next(next), m_today(started)
{
    m_seen.insert(started);
    zWaitForMidnight();
}

DayTurn::~DayTurn() { services().clock->zWakeAt({}, nullptr); }

void DayTurn::zCheckDate()
{
    m_today = services().clock->now().date();
    // Waiting first: a scan that fails still leaves the next midnight to come.
    zWaitForMidnight();
    // A clock set back to a day already seen opens nothing again.
    if (m_seen.contains(m_today))
        return;
    m_seen.insert(m_today);
    if (modCommon::wOpenToday == 1)
        zOpenDateNotes(note::zDateText(m_today), modCommon::wBeepToday, m_next);
}

void DayTurn::zWaitForMidnight()
{
    // The first moment of the next day in local time: midnight, or where a change to summer time
    // skips midnight, the moment after the gap.
    const QDateTime midnight = m_today.addDays(1).startOfDay();
    services().clock->zWakeAt(midnight, [this] { modCommon::zRunHandler("DayTurn", [this] { zCheckDate(); }); });
}

} // namespace collection
