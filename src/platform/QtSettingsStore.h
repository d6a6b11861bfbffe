// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsStore.h"

namespace platform {

// QSettings in its INI form, every value read and written as a text: application "Dabbit" lives
// in ~/.config/Dabbit/Dabbit.conf.
class QtSettingsStore : public SettingsStore {
public:
    QString read(const QString &application, const QString &section, const QString &key) override;
    // One settings object, so the file is opened and parsed once.
    QStringList readKeys(const QString &application,
                         const QList<std::pair<QString, QString>> &sectionsAndKeys) override;
    void write(const QString &application, const QString &section, const QString &key, const QString &value) override;
    // One settings object for all of them: one lock, one file written and synced to disk.
    void writeKeys(const QString &application, const QString &section,
                   const QList<std::pair<QString, QString>> &keysAndValues) override;
};

} // namespace platform
