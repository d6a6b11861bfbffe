// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <utility>

namespace platform {

// Per-user store of text values addressed by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or empty when the key does not exist.
    virtual QString read(const QString &application, const QString &section, const QString &key) = 0;
    // Several keys given as section and key, as one read of the store: their texts in the order
    // given, each empty when its key does not exist.
    virtual QStringList readKeys(const QString &application, const QList<std::pair<QString, QString>> &sectionsAndKeys)
    {
        QStringList texts;
        for (const auto &[section, key] : sectionsAndKeys)
            texts << read(application, section, key);
        return texts;
    }
    // Creates the section and key as needed and replaces any earlier value; fails with 75 when
    // the store cannot be written.
    virtual void write(const QString &application, const QString &section, const QString &key,
                       const QString &value) = 0;
    // Several keys of one section, in the order given, as one write of the store.
    virtual void writeKeys(const QString &application, const QString &section,
                           const QList<std::pair<QString, QString>> &keysAndValues)
    {
        for (const auto &[key, value] : keysAndValues)
            write(application, section, key, value);
    }
};

// The settings file's text as the store writes it and reads it, for values keyed "section/key"
// (a key of no section without the "/"): what one writes, the other reads back.
QByteArray zSettingsFileText(const QMap<QString, QString> &values);
QMap<QString, QString> zReadSettingsFileText(QByteArrayView text);
// QSettings' format that reads and writes that text.
QSettings::Format zSettingsFormat();

} // namespace platform
