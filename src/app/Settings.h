#pragma once

#include <QList>
#include <QString>
#include <utility>

// The application name every setting is stored under (~/.config/Dabbit/Dabbit.conf).
inline const QString kSettingsApp = QStringLiteral("Dabbit");

namespace modCommon {

// One key of the settings store of the program; empty when it does not exist.
QString zReadSetting(const char *section, const char *key);
// Stores one key; a store that cannot be written is logged, and the program goes on.
void zWriteSetting(const char *section, const char *key, const QString &value);
// Several keys of one section in one write of the store, logged the same way.
void zWriteSettings(const char *section, const QList<std::pair<QString, QString>> &keysAndValues);

} // namespace modCommon
