#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace platform {
class SettingsStore;
}

// The application name every setting is stored under (~/.config/Dabbit/Dabbit.conf).
inline const QString kSettingsApp = QStringLiteral("Dabbit");

namespace modCommon {

// One key of the settings store of the program; empty when it does not exist.
QString zReadSetting(const char *section, const char *key);
// Stores one key; a store that cannot be written is logged, and the program goes on.
void zWriteSetting(const char *section, const char *key, const QString &value);
// Several keys of one section in one write of the store, logged the same way.
void zWriteSettings(const char *section, const QList<std::pair<QString, QString>> &keysAndValues);

// Whether the store asks for today's notes at start-up, read from it before the services are in
// place; what counts is what zGetSets makes of the same key.
bool zStoredOpenToday(platform::SettingsStore &store);

} // namespace modCommon
