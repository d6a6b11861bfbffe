// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <variant>

namespace platform {
class SettingsStore;
}

namespace modCommon {

// The application name every setting is stored under (~/.config/Dabbit/Dabbit.conf).
inline const QString kSettingsApp = QStringLiteral("Dabbit");

// Every key the program keeps in the settings store, in the order start-up reads them. Where
// each lives, its default and how its text is read and written: the table in Settings.cpp.
enum class SettingKey {
    BootTop,
    BootLeft,
    FontSize,
    FontName,
    FontBold,
    FontItalic,
    OpenToday,
    BeepToday,
    IconCustom,
    IconOpen,
};
inline constexpr std::size_t kSettingKeyCount = std::size_t(SettingKey::IconOpen) + 1;

// What a key holds: a place in twips, a 16-bit number or flag, or a font name. A place key
// that holds nothing leaves the window where it was designed to stand.
using SettingValue = std::variant<std::monostate, float, qint16, QString>;

// Whether a note's text area takes this point size; a stored default size it refuses would
// make every new note fail.
bool zUsableFontSize(float size);

// The keys as the store holds them: each text converted by its key's rule, or the key's default
// where the text is empty or cannot be converted; a damaged key leaves the others alone.
class StoredSettings {
public:
    // Every key, in one read of the store.
    static StoredSettings zRead(platform::SettingsStore &store);
    // The keys given, in one read of the store; the others hold their defaults.
    static StoredSettings zRead(platform::SettingsStore &store, const QList<SettingKey> &keys);

    std::optional<float> place(SettingKey key) const;
    qint16 number(SettingKey key) const;
    QString text(SettingKey key) const;

private:
    StoredSettings();
    std::array<SettingValue, kSettingKeyCount> m_values;
};

// Stores the values in the order given, each in its key's text form, in one write of the store
// (of the services) per section. A store that cannot be written is logged, and the program goes on.
void zWriteSettings(const QList<std::pair<SettingKey, SettingValue>> &values);

// Whether the store asks for today's notes at start-up, read before the services are in place
// by the same rule as the start-up load.
bool zStoredOpenToday(platform::SettingsStore &store);

} // namespace modCommon
