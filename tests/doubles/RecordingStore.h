#pragma once

#include "platform/SettingsStore.h"

#include <QStringList>

namespace platform {

// The real store, with the order of its writes kept as "application/section/key=value".
class RecordingStore : public QtSettingsStore {
public:
    void write(const QString &application, const QString &section, const QString &key, const QString &value) override
    {
        writes << application + QLatin1Char('/') + section + QLatin1Char('/') + key + QLatin1Char('=') + value;
        QtSettingsStore::write(application, section, key, value);
    }
    QStringList writes;
};

} // namespace platform
