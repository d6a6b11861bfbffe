// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QMap>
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

// The settings file's text as the store writes it and reads it, for values keyed "section/key"
// (a key of no section without the "/"): what one writes, the other reads back.
QByteArray zSettingsFileText(const QMap<QString, QString> &values);
QMap<QString, QString> zReadSettingsFileText(QByteArrayView text);

} // namespace platform
