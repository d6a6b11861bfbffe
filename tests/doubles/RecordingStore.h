// SPDX-License-Identifier: GPL-3.0-or-later
// The real settings store, recording the order of its writes.
#pragma once

#include "platform/QtSettingsStore.h"
#include "platform/SettingsStore.h"

#include <QStringList>

namespace platform {

// The real store, with the order of its writes kept as "application/section/key=value".
class RecordingStore : public QtSettingsStore {
public:
    void write(const QString &application, const QString &section, const QString &key, const QString &value) override
    {
        // Recorded before the real write, so the entry stands even if that write throws.
        record(application, section, key, value);
        QtSettingsStore::write(application, section, key, value);
    }
    void writeKeys(const QString &application, const QString &section,
                   const QList<std::pair<QString, QString>> &keysAndValues) override
    {
        // Each pair gets an entry of its own, in the order of the list, and all are recorded
        // before the first is stored.
        for (const auto &[key, value] : keysAndValues)
            record(application, section, key, value);
        QtSettingsStore::writeKeys(application, section, keysAndValues);
    }
    QStringList writes;

private:
    void record(const QString &application, const QString &section, const QString &key, const QString &value)
    {
        // Application "A", section "S", key "K" and value "1" give "A/S/K=1". Nothing is escaped,
        // so a slash inside a part looks like a separator.
        writes << application + QLatin1Char('/') + section + QLatin1Char('/') + key + QLatin1Char('=') + value;
    }
};

} // namespace platform
