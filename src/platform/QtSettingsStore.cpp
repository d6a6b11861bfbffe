// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSettingsStore.h"

#include "platform/Failure.h"

#include <QSettings>

namespace platform {

namespace {
// Stores texts under "section/key" names, so section "Window" and key "Left" become "Window/Left".
// The single read and write pass through the list versions, and each of those opens its own
// QSettings, so no state is kept between calls.
QString settingsKey(const QString &section, const QString &key) { return section + QLatin1Char('/') + key; }
} // namespace

QString QtSettingsStore::read(const QString &application, const QString &section, const QString &key)
{
    return readKeys(application, {{section, key}}).value(0);
}

QStringList QtSettingsStore::readKeys(const QString &application,
                                      const QList<std::pair<QString, QString>> &sectionsAndKeys)
{
    QSettings settings(zSettingsFormat(), QSettings::UserScope, application, application);
    QStringList texts;
    // A missing key adds an empty text, so the result keeps the order and length of the request,
    // but a missing value looks like an empty one.
    for (const auto &[section, key] : sectionsAndKeys)
        texts << settings.value(settingsKey(section, key)).toString();
    return texts;
}

void QtSettingsStore::write(const QString &application, const QString &section, const QString &key,
                            const QString &value)
{
    writeKeys(application, section, {{key, value}});
}

void QtSettingsStore::writeKeys(const QString &application, const QString &section,
                                const QList<std::pair<QString, QString>> &keysAndValues)
{
    QSettings settings(zSettingsFormat(), QSettings::UserScope, application, application);
    for (const auto &[key, value] : keysAndValues)
        settings.setValue(settingsKey(section, key), value);
    // setValue does not report a failed write; syncing here makes status() tell of it while an
    // exception can still be thrown.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Failure(err::PathFileAccess,
                      zSay(QT_TRANSLATE_NOOP("platform::Failure", "The settings could not be written to %1."),
                           settings.fileName()));
}

} // namespace platform
